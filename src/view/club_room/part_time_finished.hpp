// The pay of a part-time job, and the video that doubles its money.
#pragma once

#include "model/part_time_job.hpp"
#include "view/titled_popup.hpp"

namespace zq {

class PartTimeFinished : public TitledPopup {
public:
  struct Request {
    const Job* job = nullptr;
    WalletChange rewards;
    /// Before the video.
    Callback<> onTapVideo;
    Callback<> onSuccessRewardedVideo;
    Callback<> onTapQuestionIcon;
    Callback<> onHidden;
  };

  explicit PartTimeFinished(Ui& ui);

  void show(Request request);
  void hide() { Popup::hide({.onComplete = request_.onHidden}); }

private:
  void addPayLine(const char* icon, std::string text, double lineY);
  void watchVideo();

  Request request_;
  NineSlice& frame_ = fg.addPanel("3x3_story_popup.png", {0, -85, 860, 240});
  View& pay_ = fg.addGroup();
};

}  // namespace zq
