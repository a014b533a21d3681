/*
 * Draws the cards of the part-time jobs and lays them out as a choice. The same card serves as a
 * button here and as a plain picture elsewhere, depending on whether it gets an onTap.
 */
#include "view/club_room/part_time_job.hpp"

#include "view/bg_text.hpp"
#include "view/button.hpp"

namespace zq {

void createJobCol(View& parent, const Job& job, Vec2 place, Callback<> onTap) {
  Button& card = parent.addFrameButton(atlas::CLUB_ROOM, job.thumbnail,
                                       {.x = place.x, .y = place.y, .onTap = onTap});
  // An empty callback converts to false, which disables the card.
  card.setEnabled(static_cast<bool>(onTap));
  View& face = card.addGroup();
  face.addFrame(atlas::CLUB_ROOM, job.labelImage, {.y = -5});
  face.addText(parent.tr("報酬"), {.y = 62, .fontSize = 22, .color = 0.8});
  face.addText(parent.tr("マネー %d枚", job.money),
               {.y = 106, .fontSize = 30, .color = colors::yellow});
  face.addText(parent.tr("福引券ドロップ率 %d％", job.ticketPercent),
               {.y = 154, .fontSize = 23, .maxWidth = 290, .color = colors::green});
  card.setLabelImage(face);
}

PartTimeJobView::PartTimeJobView(Ui& ui, Callback<const Job&> selectJob) : View(ui) {
  add<TapFilter>({.color = BLACK});
  addRepeatMoveImage("image/ui/repeat_tile/tilepattern_2.png", {.height = CONTENT_HEIGHT});
  add<BgText>(tr("アルバイトの種類を選んで下さい"), Text::Options{.y = -226, .fontSize = 28});
  // The first three cards stand at -420, 0 and 420.
  for (double columnX = -420; const Job& job : Jobs::data) {
    // The job is captured by reference, which holds because Jobs::data is static; selectJob is
    // copied, as the parameter ends with the constructor.
    createJobCol(*this, job, {columnX, 36}, [selectJob, &job] { selectJob(job); });
    columnX += 420;
  }
}

}  // namespace zq
