/*
 * Announces a new step with a rectangle ad that lasts as long as shown_, and runs the caller's
 * callback on closing.
 */
#include "view/survey/survey_update.hpp"

#include "util/audio_manager.hpp"
#include "view/ads/ads_helper.hpp"

namespace zq {

void SurveyUpdate::show(bool isAdFree, Callback<> onHidden) {
  static constexpr const char* PLACEMENT = "progress_popup";
  onHidden_ = std::move(onHidden);
  ui.se.play("audio/se/shock3.mp3");
  notice_.isVisible = isAdFree;
  Popup::show();
  // Has to follow Popup::show(), whose opening animation it stops; alpha is then set by hand to
  // make the popup fully visible.
  cancelAnimations();
  alpha = 1;
  ui.ads.showRectangle(shown_, PLACEMENT);
  shown_.onCancel([this] { ui.ads.hide(PLACEMENT); });
  listenToKeys([this](const KeyEvent& key) {
    if (key.isPressOf("enter")) {
      hide();
    }
    return key.isPressOf("enter");
  });
}

void SurveyUpdate::hide() {
  shown_.cancel();  // The rectangle ad goes, and the key listener with it.
  notice_.isVisible = false;
  onHidden_.callOnce();
  Popup::hide();
}

}  // namespace zq
