// The hub's part-time button in its three looks.
#pragma once

#include "view/button.hpp"

namespace zq {

class JobButton : public View {
public:
  struct Options {
    Callback<> onTapPartTimeJob;
    Callback<> onTapShorten;
    Callback<> onReceiveTimeJobReward;
  };

  JobButton(Ui& ui, const Options& options);

  void notWorking() { showLook(idleIcon_, nullptr); }
  void working();
  void finishWorking() { showLook(finishedIcon_, &finishedTexts_); }
  /// Takes the running look.
  void updateJobTimer(Seconds left);
  /// The icon stays.
  void hideTexts();

private:
  void showLook(const Button& icon, View* texts);

  Button& idleIcon_;
  Button& runningIcon_;
  Button& finishedIcon_;
  Image& label_ = addPositioned(atlas::CLUB_ROOM, "btn_job_ja");
  View& runningTexts_ = addGroup();
  View& finishedTexts_ = addGroup();
  Text& countdown_ = runningTexts_.addText("", {.x = 444, .y = 65, .fontSize = 22, .anchorX = 1});
};

}  // namespace zq
