/*
 * Fades a job's card in with a start and a cancel button. The view is kept and reused: show brings
 * the job and its callback, hide drops both.
 */
#include "view/club_room/part_time_job_confirm.hpp"

#include "view/button.hpp"
#include "view/club_room/part_time_job.hpp"

namespace zq {
namespace {

constexpr Duration FADE = 230ms;

}  // namespace

PartTimeJobConfirm::PartTimeJobConfirm(Ui& ui) : View(ui) {
  const auto start = [this] {
    // This must come before hide, which empties the callback.
    onStartJob_.callOnce();
    hide();
  };
  addButton(
      "3x3_btn_cancel.png",
      {.x = -200, .y = 190, .width = 200, .label = tr("キャンセル"), .onTap = [this] { hide(); }});
  addFrameButton(atlas::CLUB_ROOM, "btn_yellow.png",
                 {.x = 110,
                  .y = 190,
                  .label = tr("調達を開始する!"),
                  .fontSize = 32,
                  .labelColor = colors::yellow,
                  .onTap = start});
  alpha = 0;
}

void PartTimeJobConfirm::show(const Job& job, Callback<> onStartJob) {
  onStartJob_ = std::move(onStartJob);
  column_.removeChildren();
  createJobCol(column_, job, {0, -90});
  // A fade still under way is stopped first, so that two don't pull alpha in opposite directions.
  cancelAnimations();
  animate({.alpha = 1, .time = FADE});
}

void PartTimeJobConfirm::hide() {
  onStartJob_ = {};
  cancelAnimations();
  // The card stays until the fade ends, so it fades along with the rest.
  animate({.alpha = 0, .time = FADE, .onComplete = [this] { column_.removeChildren(); }});
}

}  // namespace zq
