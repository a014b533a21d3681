/*
 * Opens a web page in a popup, swaps the music and starts looping effects once the popup has come
 * in.
 */
#include "view/point_campaign_results.hpp"

#include "util/audio_manager.hpp"
#include "view/web_form_popup.hpp"

namespace zq {

PointCampaignResult::PointCampaignResult(Ui& ui, const std::string& resultUrl) : EffectView(ui) {
  auto& page = add<WebFormPopup>({.title = "イベント結果（更新中）",
                                  .speech = tr("ポイントイベントのセリフ"),
                                  .url = resultUrl});
  // `track` is read here, before the new music starts below; read at closing, it would be the
  // wrong one.
  page.onTapClose = [this, track = ui.bgm.currentAudioSource()] {
    // Captures `ui` rather than `this`, since the view is being removed.
    fadeOutAndRemove(200ms, [&ui = this->ui, track] { ui.bgm.play(track); });
  };
  page.Popup::show({.onComplete = [this] { celebrate(); }});
  ui.bgm.play("audio/bgm/tansaku5.mp3");
}

void PointCampaignResult::celebrate() {
  playLoop(borrow("effect_confetti"), "endroll_loop");
  playLoop(borrow("effect_kirapachi"), "special_get_loop");
  playLoop(borrow("effect_triangle"), "endroll_loop");
  ui.se.play("audio/se/kirakira_normal.mp3");
}

}  // namespace zq
