/*
 * Builds the prompt from the common panel, two buttons whose taps the owner supplies, and a help
 * button that shows a tutorial page. Closing goes through hide, which calls the callback stored by
 * show before the base popup hides.
 */
#include "view/cm_popup.hpp"

#include "view/tutorial.hpp"

namespace zq {

CmPopup::CmPopup(Ui& ui, const Options& options)
    : CommonPopup(ui, {.panelWidth = 660, .panelHeight = 480, .hideClose = options.hideClose}),
      buttonRight(fg.addButton("3x3_btn_ok_pink.png",
                               {.x = 170, .y = 110, .width = 180, .label = tr("CMを見る")})),
      buttonLeft(fg.addButton(
          "3x3_btn_ok_blue.png",
          {.x = -170, .y = 110, .width = 180, .label = tr("ショップへ"), .labelColor = BLACK})),
      help_(add<TutorialView>()) {
  fg.addText(tr("CMタイトル"), {.y = -215});
  fg.addMarkedText({.text = tr("ストーリー中CMの説明"),
                    .left = -260,
                    .top = -115,
                    .fontSize = 26,
                    .width = 520,
                    .lineMargin = 12});
  fg.addPositionedButton(atlas::COMMON, "btn_help", {.x = 0, .y = 110, .onTap = [this] {
                                                       help_.show({.tutorialIds = {"広告撤去"}});
                                                     }});
  // Replaces the handler set by CommonPopup. There, hide names the one in Popup; here it names
  // CmPopup::hide, which also runs onHidden_.
  closeButton.onTap = [this] {
    hide();
    onTapClose();
  };
}

void CmPopup::show(Callback<> onHidden, PopupEffect effect) {
  // Stored before the popup appears, so a plain show() also drops the callback left by an earlier
  // showing.
  onHidden_ = std::move(onHidden);
  Popup::show({effect});
}

void CmPopup::hide(PopupEffect effect) {
  onHidden_();
  Popup::hide({effect});
}

}  // namespace zq
