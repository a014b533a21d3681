// The framed pictures that a page of dialogue holds up.
#pragma once

#include "view/view.hpp"

namespace zq {

class StoryImage : public View {
public:
  struct Options {
    double frameBlurWidth = 450;
    double frameWidth = 400;
    double imageWidth = 370;
    double y = -150;
  };

  StoryImage(Ui& ui, const Options& options);

  /// Shows pictures of "image/item" one after another. The last one stays.
  void show(const std::vector<std::string>& images, Callback<> onComplete);
  /// Fades it out and then completes; a popup that is not shown is left as it is. A show goes on
  /// unseen to its end.
  void hide(Callback<> onComplete = {});
  void clearImages();

private:
  void load(const std::string& image);

  double imageWidth_;
  View& imagesGroup_ = addGroup();
  Scope playing_ = scope().child();
};

}  // namespace zq
