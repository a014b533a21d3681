// The kinds of modal: sharing, numbered buttons, the review prompt and web pages.
#include "view/modal_variants.hpp"

#include "support/driver.hpp"
#include "view/ads/ads_helper.hpp"
#include "view/modal.hpp"

namespace zq {
namespace {

using testing::ElementsAre;

class ModalVariantsPlay : public Play {
protected:
  // Waits half a second so that opening animations are over before the picture is taken.
  void settle(const std::string& shot) {
    wait(500ms);
    screenshot(shot);
  }

  View& view = startBlank();
};

TEST_F(ModalVariantsPlay, SharingReportsItsOutcomeAndLeavesTheDialogOpen) {
  int shares = 0;
  showShareModal(
      ui(), view.scope(),
      {.shareMessage = "謎を解いた！", .canGetIncentive = true, .onSuccess = [&] { ++shares; }});
  settle("modal_share");
  tap(text("Twitter"));
  settle("share_sheet");
  tap(text("コピーしてシェア"));
  // The shared text is the message and the store address, joined by a line break.
  EXPECT_EQ(device().system.copiedText, "謎を解いた！\n" + game().settings.storeUrl());
  EXPECT_EQ(shares, 1);
  // The dialog's own close button is still there to tap, which shows that a successful share did
  // not close it.
  tap(frame("btn_close"));
  waitUntilGone(text("Twitter"));
}

TEST_F(ModalVariantsPlay, ButtonsAnswerWithTheirNumberAndTheCloseButtonWithNothing) {
  std::vector<int> answers;
  const auto listener = [&](int button) { answers.push_back(button); };
  const auto showVertical = [&] {
    showVerticalModal(ui(), view.scope(),
                      {"つづきから",
                       "前回のつづきがあります。\nどこから始めますか？",
                       {"つづきから", "はじめからやり直す"},
                       listener});
  };
  const auto showLucky = [&] {
    showLuckyChance(ui(), view.scope(),
                    {"CMを見ると、*ターンを使わずに*カードを出せます！",
                     {"そのまま使う", "CMを見て使う"},
                     listener});
  };
  // Two lambdas never share a type, so the first pair spells out the type that both are converted
  // to.
  for (const auto& [show, label] :
       {std::pair<Callback<>, std::string>{showVertical, "はじめからやり直す"},
        {showLucky, "そのまま使う"}}) {
    for (const Finder& button : {frame("btn_close"), text(label)}) {
      show();
      // The number in the name is the count of answers so far. Closing adds none, so both rounds
      // of the first dialog use modal_0 and both of the second modal_1.
      settle("modal_" + std::to_string(answers.size()));
      tap(button);
      waitUntilGone(text(label));
    }
  }
  wait(100ms);
  // Four dialogs were closed but only two answers exist: 2 for the second button of the first kind
  // and 1 for the first button of the other.
  EXPECT_THAT(answers, ElementsAre(2, 1));
}

TEST_F(ModalVariantsPlay, OnlyARecentIosUsesItsOwnReviewPrompt) {
  // The label depends on platform and version together: iOS 10.3.1 gets its own wording, while iOS
  // 10.2 and Android, despite its higher number, share the other.
  for (const auto& [platform, version, button] : {std::tuple{"ios", "10.3.1", "評価する"},
                                                  {"ios", "10.2", "レビューする"},
                                                  {"android", "13.0", "レビューする"}}) {
    game().settings.platform = platform;
    device().system.device.platformVersion = version;
    showAppReview(ui());
    settle(std::string("review_") + version);
    tap(text(button));
    wait(500ms);
    // Taking the list and leaving it empty lets each round see only the address it opened itself.
    EXPECT_THAT(std::exchange(device().system.openedUrls, {}),
                ElementsAre(game().settings.storeUrl()));
  }
}

TEST_F(ModalVariantsPlay, AWebPageFollowsLinksAndBlocksAdsHoweverItCloses) {
  showWebViewModal(ui(), server.url() + "/pages/apps");
  tap(text("ザルメノア"));
  settle("modal_web");
  EXPECT_EQ(server.count("/store"), 1);
  // Going back matters for the next check: the browser is expected to open the page shown now, not
  // the link that was followed.
  tap(text("戻る"));
  tap(text("ブラウザで開く"));
  EXPECT_THAT(device().system.openedUrls, ElementsAre(server.url() + "/pages/apps"));
  EXPECT_TRUE(ui().ads.isBlocked());

  // Opens a second page over the first, with an address that is refused with a message. Replacing
  // the first dialog must not free the ads while another is open, and the single hide below must
  // release them completely.
  showWebViewModal(ui(), "file:///etc/passwd");
  waitFor(text("ページを表示できませんでした。"));
  EXPECT_TRUE(ui().ads.isBlocked());
  ui().modal.hide();
  wait(500ms);
  EXPECT_FALSE(ui().ads.isBlocked());
}

}  // namespace
}  // namespace zq
