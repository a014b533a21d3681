/*
 * Gives developers a button that slides in a table of shortcuts from the right edge of the screen.
 * The rows are registered once, in the constructor, and their render callbacks read the player's
 * state whenever the table draws them. Touches on a row are sorted into taps, scrolling and the
 * swipe that slides the table out. The handover row checks the version first, then lets the
 * handover view call back into issueCode and restore.
 */
#include "view/debug_menu.hpp"

#include "model/player_state.hpp"
#include "model/preference.hpp"
#include "model/user.hpp"
#include "model/wallet.hpp"
#include "platform/audio/audio.hpp"
#include "platform/display/stage.hpp"
#include "platform/native/dialogs.hpp"
#include "platform/widget/slider.hpp"
#include "util/image_sheet.hpp"
#include "view/ads/ads_helper.hpp"

namespace zq {
namespace {

constexpr double LIST_WIDTH = 300;
constexpr double ROW_HEIGHT = 80;
constexpr Duration SLIDE = 100ms;

// Turns a fixed label into the function that addTextRow expects. Only the pointer is kept, so the
// text must live as long as the rows, as a string literal does.
auto fixed(const char* text) {
  return [text] { return std::string(text); };
}

}  // namespace

DebugMenu::DebugMenu(Ui& ui, PlayerState& player, Audio& audio)
    : View(ui),
      player_(player),
      audio_(audio),
      list_(add<TableView>({.x = rightEdge() + LIST_WIDTH / 2,
                            .width = LIST_WIDTH,
                            .height = CONTENT_HEIGHT,
                            .backgroundColor = DIMMING})),
      handover_(add<HandoverView>()) {
  // The list is placed by its centre: half its width inside the edge shows it, half outside hides
  // it. With the edge at 640 and a width of 300, that is 490 and 790.
  const auto slideIn = [this] {
    list_.animate({.x = rightEdge() - LIST_WIDTH / 2, .time = SLIDE});
  };
  // Created after the list and the handover view, so it is sent to the back to let both cover it.
  addButton("3x3_btn_neon.png", {.x = 532,
                                 .y = -260,
                                 .width = 200,
                                 .height = 66,
                                 .label = "デバッグメニュー",
                                 .fontSize = 20,
                                 .onTap = slideIn})
      .toBack();
  list_.setOnTap({});
  addRows();
  // Rows draw their figures only when rendered, so the table has to be reloaded for a new count to
  // appear.
  player.user().lifeSet.connect(scope(), [this] { list_.reloadData(); });
  player.wallet().added.connect(scope(), [this] { list_.reloadData(); });
}

// Half the visible width, divided by the container scale to turn it into this view's units: 1600
// at a scale of 1.25 gives 640. It is worked out at each call, so later slides follow a changed
// screen size.
double DebugMenu::rightEdge() const {
  return ui.stage.visibleArea().width / 2 / ui.containerScale();
}

void DebugMenu::addRows() {
  User& user = player_.user();
  Wallet& wallet = player_.wallet();
  // A row without a renderer, here and at the end, leaves a blank space of one row's height.
  list_.insertRow(ROW_HEIGHT);
  addTextRow(fixed("管理ユーザーになる"), [&user] { user.becomeAdmin(); });
  addTextRow(
      [&user] { return fill("無料ライフ: %s\nSPライフ: %s", user.freeLife(), user.paidLife()); });
  addTextRow(fixed("SPライフ+100"), [&user] { user.recoverPaidLife(LifeSource::debug); });
  addTextRow(
      [&wallet] { return fill("マネー: %s\n福引券: %s", wallet.money(), wallet.fukubikiken()); });
  addTextRow(fixed("福引券+10"), [&wallet] { wallet.earn({.fukubikiken = 10}); });
  addTextRow(fixed("マネー+1000"), [&wallet] { wallet.earn({.money = 1000}); });
  addTextRow(fixed("引き継ぎ"), [this] { openHandover(); });
  addRow([this](Row& row) { drawVolume(row); });
  // Nothing here catches the error, so it leaves through the tap handler and exercises whatever
  // deals with errors from listeners.
  addTextRow(
      fixed("エラーを起こす"), [] { throw Error("テスト用エラーです"); }, 18);
  addTextRow(
      fixed("リワード動画再生"), [this] { playRewardedVideo(); }, 18);
  addTextRow(
      fixed("インステ広告表示"), [this] { ui.ads.showInterstitial(scope(), "resume"); }, 18);
  list_.insertRow(ROW_HEIGHT);
}

void DebugMenu::addRow(Callback<Row&> render, Callback<> onTap) {
  // The captures are copies, because the table runs this lambda after addRow has returned and
  // again after each reload.
  list_.insertRow(ROW_HEIGHT, [=, this](Row& row) {
    // Invisible but as large as the row, it gives the space around the text a surface to touch.
    row.add<Rect>({.x = row.centerX,
                   .y = row.centerY,
                   .width = LIST_WIDTH,
                   .height = ROW_HEIGHT,
                   .color = TRANSPARENT});
    row.setOnTap(onTap);
    row.touchListener = [this, &row](const Touch& touch) { return onRowTouch(row, touch); };
    render(row);
  });
}

void DebugMenu::addTextRow(std::function<std::string()> text, Callback<> onTap, double fontSize) {
  addRow(
      [=](Row& row) {
        // Calling text() here, and not once in addTextRow, is what makes a reload show current
        // figures.
        row.addText(text(), {.x = row.centerX, .y = row.centerY, .fontSize = fontSize});
      },
      std::move(onTap));
}

void DebugMenu::drawVolume(Row& row) {
  row.addText("音量", {.x = row.centerX, .y = 16, .fontSize = 18});
  // The preference holds 0 to 1 and the slider whole percents. Rounding matters: 0.29 * 100 is
  // slightly below 29 in floating point and would be cut to 28. Dragging changes only the sound;
  // the preference is written on release.
  row.add<Slider>(
      {.strip = ui.sheets.getImage("image/ui/slider/slider.png"),
       .x = row.centerX,
       .y = 52,
       .width = 240,
       .value = static_cast<int>(std::lround(player_.preference().audioVolume() * 100)),
       .onChange = [this](int value) { audio_.setMasterVolume(value / 100.0); },
       .onRelease =
           [this](int value) { player_.preference().update({.audioVolume = value / 100.0}); }});
}

// The row takes the focus when the touch begins, so a touch that stays put can end as its tap.
// Once the movement counts as a drag, the list takes the focus and can scroll.
bool DebugMenu::onRowTouch(Row& row, const Touch& touch) {
  Input& input = stage().input();
  if (touch.phase == Touch::Phase::began) {
    input.setFocus(row);
  } else if (input.hasFocus(row) && ScrollView::isDrag(touch)) {
    const Vec2 way = touch.position - touch.start;
    // Only a mainly rightward drag closes the list: (30, 10) does, while (10, 30), (20, 20) and
    // (-30, 10) just pass to the list.
    if (way.x > std::abs(way.y)) {
      list_.animate({.x = rightEdge() + LIST_WIDTH / 2, .time = SLIDE});
    }
    list_.takeFocus(touch);
  }
  return true;
}

void DebugMenu::openHandover() {
  player_.user().checkLatestAppVer(scope(), [this](const VersionCheck& check) {
    if (!check.isLatestAppVer || !check.isLatestPatchVer) {
      alertHandover("アプリが最新版ではありません。最新版出ない場合引き継ぎは発行できません。");
      return;
    }
    handover_.show(
        player_.user(),
        {.onGetHandoverCode = [this](const std::string& id,
                                     Callback<> showField) { issueCode(id, showField); },
         .onTapHandoverByCode = [this](const std::string& id, const std::string& code, Callback<>,
                                       Callback<> showFields) { restore(id, code, showFields); }});
  });
}

void DebugMenu::issueCode(const std::string& handoverId, Callback<> showField) {
  const auto onSuccess = [this] {
    alertHandover("引き継ぎコードの発行に成功しました。");
    handover_.hideCreateHandoverId();
    handover_.showHandoverCodeDisplayPopup();
    handover_.refreshTopPage();
  };
  // Keeps its own copy of showField, as the answer may come after issueCode has returned.
  const auto onFailure = [this, showField](const std::string& errorCode) {
    // The general network error gives an empty message; other codes are shown as they are.
    alertHandover(errorCode == Network::ERR ? "" : errorCode);
    showField();
  };
  createHandoverCode(ui, scope(), player_.user(), handoverId, {onSuccess, onFailure});
}

void DebugMenu::restore(const std::string& handoverId, const std::string& code,
                        Callback<> showFields) {
  const auto onSuccess = [this] {
    alertHandover("引き継ぎに成功しました。");
    handover_.hideHandoverPage();
    handover_.hide();
  };
  const auto onFailure = [this, showFields](const std::string& errorCode) {
    // The cases are tried in order: a wrong id or code has its own text, then purchaseOutMessage
    // may supply one, and a code it has no message for leaves the alert empty.
    alertHandover(errorCode == "not-found-by-code"
                      ? "引き継ぎIdまたは、引き継ぎコードが間違えています。"
                      : purchaseOutMessage(ui, errorCode).value_or(""));
    showFields();
  };
  player_.user().handover(scope(), handoverId, code, {onSuccess, onFailure});
}

void DebugMenu::alertHandover(const std::string& message) {
  ui.dialogs.showAlert({.title = "引き継ぎ", .message = message});
}

void DebugMenu::playRewardedVideo() {
  // The four outcomes are only logged, so a video played from here hands out no reward.
  ui.ads.tryRewardedVideo(scope(), "ヒント", 5,
                          {.onRewardSuccess = [] { log::print("成功"); },
                           .onRewardFailure = [] { log::print("失敗"); },
                           .onNoFill = [] { log::print("在庫なし"); },
                           .onNoNetwork = [] { log::print("ネット接続なし"); }});
}

}  // namespace zq
