/*
 * Switches a button between idle, running and finished looks, each with its own icon and tap
 * action. All three icons and both text groups are built once; showLook then makes one icon
 * visible and at most one group. The view keeps no clock: the running time changes only when
 * updateJobTimer is called.
 */
#include "view/club_room/job_button.hpp"

namespace zq {

JobButton::JobButton(Ui& ui, const Options& options)
    : View(ui),
      idleIcon_(addPositionedButton(atlas::CLUB_ROOM, "btn_job_icon.png",
                                    {.onTap = options.onTapPartTimeJob})),
      runningIcon_(addPositionedButton(atlas::CLUB_ROOM, "btn_job_icon2.png",
                                       {.onTap = options.onTapShorten})),
      finishedIcon_(addPositionedButton(atlas::CLUB_ROOM, "btn_job_icon3.png",
                                        {.onTap = options.onReceiveTimeJobReward})) {
  runningTexts_.addText(
      tr("調達中"),
      {.x = 278, .y = 42, .fontSize = 20, .color = colors::neonRedText, .anchorX = 0});
  runningTexts_.addText(tr("完了まで"), {.x = 278, .y = 65, .fontSize = 20, .anchorX = 0});
  runningTexts_.addPositionedButton(atlas::CLUB_ROOM, "btn_job_skip.png",
                                    {.onTap = options.onTapShorten});
  finishedTexts_.addText(
      tr("調達完了"),
      {.x = 278, .y = 41, .fontSize = 20, .color = colors::lightBlue, .anchorX = 0});
  finishedTexts_.addText(
      tr("報酬を受け取る"),
      {.x = 278, .y = 65, .fontSize = 24, .color = colors::lightBlue, .anchorX = 0});
  notWorking();
}

// Shows 00:00 until the first updateJobTimer call brings the real time.
void JobButton::working() {
  updateJobTimer(0s);
}

void JobButton::updateJobTimer(Seconds left) {
  showLook(runningIcon_, &runningTexts_);
  // Minutes are not split into hours: 125 seconds read "02:05" and 3700 read "61:40".
  countdown_.setText(fmt::format("{:02}:{:02}", left.count() / 60, left.count() % 60));
}

// Lasts only until the next change of look, and so also until the next updateJobTimer.
void JobButton::hideTexts() {
  runningTexts_.isVisible = finishedTexts_.isVisible = false;
}

// Looks are matched by address, so icon must be one of the three members; a null texts hides both
// groups.
void JobButton::showLook(const Button& icon, View* texts) {
  for (Button* each : {&idleIcon_, &runningIcon_, &finishedIcon_}) {
    each->isVisible = each == &icon;
  }
  runningTexts_.isVisible = texts == &runningTexts_;
  finishedTexts_.isVisible = texts == &finishedTexts_;
}

}  // namespace zq
