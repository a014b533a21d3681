/*
 * Builds the special dialogs and hands them to the one modal. Most functions wrap the caller's
 * callbacks in the owner's guard, then pass Modal::open a builder that makes the popup and fills
 * it. The builder may run only after another modal has faded, so it carries copies of the options.
 * Buttons that close a dialog go through Modal::answer, which lets one answer count and calls back
 * after the dialog is gone.
 */
#include "view/modal_variants.hpp"

#include "config/settings.hpp"
#include "platform/native/dialogs.hpp"
#include "platform/native/system.hpp"
#include "util/patcher/file_loader.hpp"
#include "util/share.hpp"
#include "view/ads/ads_helper.hpp"
#include "view/modal.hpp"
#include "view/titled_popup.hpp"
#include "view/web_page.hpp"

namespace zq {
namespace {

/// The first version of iOS with a review prompt of its own.
constexpr double REVIEW_PROMPT_VERSION = 10.3;

/// What a numbered button of a dialog does.
Callback<Button&> answerWith(Ui& ui, Callback<int> listener, int number) {
  // The listener is copied into the handler, as the options it came from are gone by the time of
  // the tap. Taps during the fade are dropped by answer.
  return [&ui, listener, number] { ui.modal.answer([=] { listener(number); }); };
}

/// The lightly dimmed, tall panel of the share and the vertical dialog.
Popup& addTallDialog(View& layer, std::optional<Vec2> position, double width) {
  Popup& popup = layer.add<Popup>(Color(0, 0.4));
  popup.moveTo(position.value_or(CONTENT_CENTER));
  const Image& panel = popup.fg.addPanel(NEON_PANEL, {.y = -50, .width = width, .height = 600});
  // Sits near the panel's upper right corner: at x 324 for a width of 800, at 224 for 600. It
  // answers with an empty callback, so no button listener hears of it.
  addCloseButton(popup.fg, panel, width / 2 - 76, -281,
                 [&modal = layer.ui.modal] { modal.answer({}); });
  return popup;
}

void fillShareDialog(View& fg, const ShareOptions& request, bool canGetIncentive) {
  const auto addNote = [&](const char* key, double top) {
    fg.addText(fg.tr(key),
               {.y = top, .fontSize = 28, .width = 700, .align = Align::center, .anchorY = 0});
  };
  addNote("シェアの説明1", -240);
  // The second note depends on whether sharing can earn the incentive; the first is the same for
  // both.
  addNote(canGetIncentive ? "シェアの説明2" : "シェアの説明3", -90);

  const auto addService = [&](const char* label, const char* sheet, double y) {
    // Each button gets its own copy of the request, which differs only in the service.
    ShareOptions options = request;
    // The label doubles as the service's key, so "LINE" becomes "line". Changing a label's wording
    // changes the key as well.
    options.service = toLower(label);
    fg.addButton(sheet, {.y = y,
                         .width = 300,
                         .height = 100,
                         .label = label,
                         .fontSize = 30,
                         .onTap = [&ui = fg.ui, options] {
                           // Shares under the modal layer's scope, not the dialog's, so closing
                           // the dialog does not end the share. The success and failure callbacks
                           // are still bound to the owner by their guards.
                           ui.share.share(ui.layers.modal.scope(), options);
                         }});
  };
  addService("Twitter", "3x3_btn_plain_blue.png", 40);
  addService("LINE", "3x3_btn_plain_green.png", 150);
}

void fillVerticalDialog(View& fg, const VerticalModalOptions& options, Callback<int> listener) {
  fg.addText(options.title, {.y = -285, .fontSize = 32, .maxWidth = 360});
  fg.addText(options.message, {.y = -140, .fontSize = 28, .width = 500, .align = Align::center});
  // Labels beyond the second are ignored, and fewer than two give fewer buttons. The buttons stand
  // at y 40 and 150 and answer 1 and 2.
  for (size_t i = 0; i < std::min<size_t>(options.buttonLabels.size(), 2); ++i) {
    Button& button = fg.addButton(i == 0 ? "3x3_btn_plain_pink.png" : "3x3_btn_plain_blue.png",
                                  {.y = i * 110.0 + 40,
                                   .width = options.buttonWidth,
                                   .height = 100,
                                   .onTap = answerWith(fg.ui, listener, static_cast<int>(i) + 1)});
    Text& label = button.addText(options.buttonLabels[i], {.align = Align::center});
    // Leaves 100 of the button's width free around the label. On a button of 300, a label 200 wide
    // keeps its size, while one of 400 is scaled by 300 / 500 = 0.6. The label must be measured at
    // its first size, before it is changed.
    label.setFontSize(label.fontSize() *
                      std::min(1.0, options.buttonWidth / (label.width() + 100)));
    button.setLabelImage(label);
  }
}

void fillLuckyChance(View& fg, const LuckyChanceOptions& options, Callback<int> listener) {
  fg.addFrame(atlas::COMMON, "effect_light2", {.y = -130});
  fg.addFrame(atlas::COMMON, "icon_ad", {.y = -130, .scale = 1.8});
  // The left button answers 1, the right one 2, in the order of buttonLabels.
  fg.addButton("3x3_btn_ok_blue.png", {.x = -200,
                                       .y = 130,
                                       .width = 340,
                                       .height = 80,
                                       .label = options.buttonLabels[0],
                                       .fontSize = 22,
                                       .labelColor = BLACK,
                                       .onTap = answerWith(fg.ui, listener, 1)});
  fg.addButton("3x3_btn_ok_pink.png", {.x = 200,
                                       .y = 130,
                                       .width = 340,
                                       .height = 80,
                                       .label = options.buttonLabels[1],
                                       .fontSize = 28,
                                       .onTap = answerWith(fg.ui, listener, 2)});
  fg.addMarkedText(
      {.text = options.message, .left = -360, .fontSize = 28, .color1 = colors::yellow});
}

}  // namespace

void showShareModal(Ui& ui, Scope& owner, const ShareModalOptions& options) {
  // An absent list of urls becomes the store page; a list that is given but empty stays empty.
  ShareOptions request{.message = options.shareMessage,
                       .urls = options.urls.value_or(std::vector{ui.settings.storeUrl()}),
                       .onSuccess = owner.guard(options.onSuccess),
                       .onFailure = owner.guard(options.onFailure)};
  // The image is optional: when the file is not found, the share goes out with text and urls only.
  if (const auto image = ui.files.fileExists(options.image)) {
    request.images = {*image};
  }
  // Copies the options and the guarded request, since the caller's options may be gone when the
  // builder runs.
  const auto build = [=](View& layer) -> Popup& {
    Popup& popup = addTallDialog(layer, options.position, 800);
    fillShareDialog(popup.fg, request, options.canGetIncentive);
    return popup;
  };
  ui.modal.open(build, owner.guard(options.onHidden));
}

void showVerticalModal(Ui& ui, Scope& owner, const VerticalModalOptions& options) {
  // Guarded here, while the owner is at hand; the builder then needs only the guarded copy and
  // holds no reference to the owner.
  const Callback<int> listener = owner.guard(options.buttonListener);
  const auto build = [=](View& layer) -> Popup& {
    Popup& popup = addTallDialog(layer, options.position, 600);
    fillVerticalDialog(popup.fg, options, listener);
    return popup;
  };
  ui.modal.open(build, owner.guard(options.onHidden));
}

void showLuckyChance(Ui& ui, Scope& owner, const LuckyChanceOptions& options) {
  const Callback<int> listener = owner.guard(options.buttonListener);
  // Everything is copied but ui, which is held by reference and so has to outlive the wait.
  const auto build = [=, &ui](View& layer) -> Popup& {
    TitledPopup& popup = layer.add<TitledPopup>({.title = ui.tr("ラッキーチャンス！"),
                                                 .hideQuestionIcon = true,
                                                 .hideTableView = true,
                                                 .hideInfoIcon = true});
    popup.moveTo(CONTENT_CENTER);
    // Closing has to go through the modal. If the popup hid itself, the modal would still count it
    // as open, keep the keys and run neither onHidden nor the queue.
    popup.onTapClose = [&ui] { ui.modal.answer({}); };
    fillLuckyChance(popup.fg, options, listener);
    return popup;
  };
  ui.modal.open(build, owner.guard(options.onHidden));
}

void showAppReview(Ui& ui) {
  // Four characters are enough for a two-digit major version and one digit after the point:
  // "10.3.1" is cut to "10.3", which just reaches the limit.
  const auto version = parseNumber(ui.system.device.platformVersion.substr(0, 4));
  if (ui.settings.isIOS() && version >= REVIEW_PROMPT_VERSION) {
    return ui.dialogs.showReviewPrompt(APP_TITLE, ui.settings.storeUrl());
  }
  // Elsewhere the game asks with its own dialog. No owner is passed in, so it belongs to the modal
  // layer's scope.
  ui.modal.show(ui.layers.modal.scope(),
                {.title = ui.tr("アプリのレビュー"),
                 .message = ui.tr("もしよろしければ、レビューをお願いします。"),
                 .buttonLabels = {ui.tr("しない"), "レビューする"},
                 .buttonListener = [&ui](int button) {
                   // Button 2 opens the store page; button 1 only closes the dialog.
                   if (button == 2) {
                     ui.system.openUrl(ui.settings.storeUrl());
                   }
                 }});
}

void showWebViewModal(Ui& ui, const std::string& url) {
  // The url is copied, as the page may be built only after an open modal has faded.
  ui.modal.open([&ui, url](View& layer) -> Popup& {
    WebPagePopup& popup = layer.add<WebPagePopup>(url);
    popup.closeButton.onTap = [&ui] { ui.modal.answer({}); };
    // Bound to the popup's scope, so the block ends with the popup however it is closed, also when
    // another modal takes its place.
    ui.ads.addBlocker(popup.scope(), "model_webview");
    return popup;
  });
}

}  // namespace zq
