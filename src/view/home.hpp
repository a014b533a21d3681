// The title picture and its pulsing start label.
#pragma once

#include "view/view.hpp"

namespace zq {

class TitleView : public View {
public:
  TitleView(Ui& ui, Callback<> onTapClubRoom);

  void show();
  void hide();

private:
  TapFilter& filter_ = add<TapFilter>({});
  Image& picture_ =
      addFrame(atlas::START, "home", {.width = CONTENT_WIDTH, .height = CONTENT_HEIGHT});
  Image& startLabel_ = addPositioned(atlas::START, "start_btn_ja");
};

}  // namespace zq
