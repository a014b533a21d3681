/*
 * Shows a web page beside a mascot with a speech balloon, and fades the whole popup in and out.
 * The constructor builds the parts; fadeIn then brings them to full alpha, and fadeOut ends the
 * popup by taking it out of its parent.
 */
#include "view/web_form_popup.hpp"

#include "config/settings.hpp"
#include "view/web_page.hpp"

namespace zq {
namespace {

constexpr Duration FADE_TIME = 400ms;

}  // namespace

WebFormPopup::WebFormPopup(Ui& ui, const Options& options)
    : TitledPopup(ui, {.title = options.title,
                       .panelWidth = 1240,
                       .panelHeight = 560,
                       .hideQuestionIcon = true,
                       .hideTableView = true,
                       .hideInfoIcon = true}) {
  fg.addPositioned(atlas::COMMON, "neko");
  View& guide = fg.addGroup(-435, 0);
  guide.addPanel("3x3_story_popup.png", {.y = -140, .width = 300, .height = 130});
  guide.addFrame(atlas::COMMON, "balloon_tail", {.y = -66});
  guide.addText(options.speech,
                {.x = -130, .y = -190, .fontSize = 20, .width = 262, .anchorX = 0, .anchorY = 0});

  View& form = fg.addGroup(125, 0);
  form.addPanel("3x3_bg_with_line_neon_red.png", {.width = 760, .height = 480});
  addWebView(
      form,
      {.width = 720, .height = 440, .url = options.url, .hasBackground = ui.settings.isSimulator});
  // The form is added after the base class has made the button, so its panel could otherwise cover
  // it.
  closeButton.toFront();
}

void WebFormPopup::fadeIn() {
  animate({.alpha = 1, .time = FADE_TIME});
}

void WebFormPopup::fadeOut(Callback<> onHidden) {
  // Without this, a tap during the 400 ms fade would call the handler again. Cancelling comes
  // next, so that a fade-in still running does not work against the fade-out.
  onTapClose = {};
  cancelAnimations();
  animate({.alpha = 0, .time = FADE_TIME, .onComplete = [this, onHidden] {
             removeSelf();
             onHidden();
           }});
}

}  // namespace zq
