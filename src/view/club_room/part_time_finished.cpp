/*
 * Shows what a job paid and offers a video for a better reward. show keeps the request, whose
 * callbacks serve the later steps. Closing and a watched video both end in hide, which passes on
 * onHidden, so the owner can carry on from there in either case.
 */
#include "view/club_room/part_time_finished.hpp"

#include "util/audio_manager.hpp"
#include "view/club_room/video_offer.hpp"

namespace zq {

PartTimeFinished::PartTimeFinished(Ui& ui)
    : TitledPopup(ui, {.title = ui.tr("アルバイト報酬"),
                       .panelWidth = 1080,
                       .panelHeight = 540,
                       .hideClose = true,
                       .hideTableView = true,
                       .hideInfoIcon = true}) {
  fg.addFrame(atlas::COMMON, "icon_info", {-300, 80, 44, 44});
  fg.addMarkedText({.text = tr("動画を見ればアルバイト報酬が二倍になる"),
                    .left = -265,
                    .top = 80,
                    .fontSize = 27,
                    .color1 = colors::yellow});
  fg.addButton("3x3_btn_cancel.png",
               {.x = -160, .y = 170, .width = 260, .label = tr("そのまま閉じる"), .onTap = [this] {
                  hide();
                }});
  fg.addButton("3x3_btn_ok_pink.png",
               {.x = 160, .y = 170, .width = 260, .label = tr("動画を見る"), .onTap = [this] {
                  watchVideo();
                }});
}

// The job must not be null, since its name is read for the heading.
void PartTimeFinished::show(Request request) {
  request_ = std::move(request);
  onTapQuestionIcon = request_.onTapQuestionIcon;
  // The pay lines are drawn afresh, or those of an earlier job would show through.
  pay_.removeChildren();
  pay_.addText(tr("■%sで獲得した報酬", request_.job->name), {.y = -160, .fontSize = 28});
  addPayLine("icon_money", tr("マネー %d枚", request_.rewards.money), -92);
  // The ticket line is left out when no ticket was won, so the money line stands alone.
  if (request_.rewards.fukubikiken > 0) {
    addPayLine("icon_ticket", tr("福引件 %d枚", request_.rewards.fukubikiken), -22);
  }
  ui.se.play("audio/se/kirakira_normal.mp3");
  Popup::show();
}

void PartTimeFinished::addPayLine(const char* icon, std::string text, double lineY) {
  pay_.addFrame(atlas::COMMON, icon, {-120, lineY, 64, 64});
  pay_.addText(std::move(text), {.x = -70, .y = lineY, .fontSize = 32, .anchorX = 0});
}

void PartTimeFinished::watchVideo() {
  // A tap that comes when the popup is no longer shown must not start a video.
  if (!isShown()) {
    return;
  }
  request_.onTapVideo();
  playRewardedVideo(ui, scope(), "アルバイト報酬アップ", [this] {
    // The reward is reported before hide, so the owner knows of it by the time onHidden runs.
    request_.onSuccessRewardedVideo.callOnce();
    hide();
  });
}

}  // namespace zq
