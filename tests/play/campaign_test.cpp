// Giveaways and point campaigns.
#include <nlohmann/json.hpp>

#include "model/game_progress.hpp"
#include "model/point_campaign.hpp"
#include "scene/point_campaign.hpp"
#include "scene/present_campaign.hpp"
#include "support/driver.hpp"
#include "util/audio_manager.hpp"
#include "view/point_campaign.hpp"

namespace zq {
namespace {

using testing::HasSubstr;
using CampaignPlay = Play;

TEST_F(CampaignPlay, AGiveawayOpensItsFormOnceEveryConditionIsMet) {
  // Configured values are JSON text, so a string goes through dump() to get its quotes.
  configure("__twitterKey", Json(server.options.secrets.socialKey).dump());
  configure("__twitterSecret", Json(server.options.secrets.socialSecret).dump());
  startAt("scene.empty");
  player().gameProgress("main").getPartData("part_0_story_1").isCleared = true;
  game().showOverlay(PRESENT_CAMPAIGN_SCENE);
  wait(1s);
  screenshot("giveaways");
  tap(text("詳細"));
  tap(text("Twitter連携"));
  tap(text("連携する"));
  tap(text("フォローする"));
  screenshot("giveaway");
  EXPECT_THAT(device().system.openedUrls.at(0), HasSubstr("/pages/sns"));

  // The follow and the retweet are posted straight to the server, in place of the player acting on
  // the social page. The form learns of them through the sync, and its notice has to be closed
  // before the next round can tap again.
  for (const auto& [action, target] : {std::pair{"follow", "@zq_official"}, {"retweet", "1001"}}) {
    device().network.postRequest(game().scope, std::string("/social/actions/") + action,
                                 {{"target", target}});
    tap(text("達成状況を同期する"));
    tap(text("閉じる"));
  }
  tap(text("応募する"));
  tap(text("開く"));
  wait(1s);
  EXPECT_THAT(device().system.openedUrls.back(),
              testing::ContainsRegex("player=1&account=[0-9a-f]{16}$"));
}

TEST_F(CampaignPlay, ASyncRedrawsTheLastConditionBeforeItSaysItIsDone) {
  configure("__twitterKey", Json(server.options.secrets.socialKey).dump());
  configure("__twitterSecret", Json(server.options.secrets.socialSecret).dump());
  // Two conditions keep the count easy to follow: the cleared part is met from the start, the
  // follow only after the sync, so the check marks go from one to two.
  server.answer("/presentCampaigns", 200, R"({"data": [{"id": 1, "title": "星図", "desc": "",
    "endAt": "2099-12-31", "formUrl": "/pages/campaign_entry", "conditions": [
      {"type": "clear", "episodeId": "main", "chapterId": "chapter_0", "partId": "part_0_story_1"},
      {"type": "follow"}]}]})");
  startAt("scene.empty");
  player().gameProgress("main").getPartData("part_0_story_1").isCleared = true;
  game().showOverlay(PRESENT_CAMPAIGN_SCENE);
  tap(text("詳細"));
  tap(text("Twitter連携"));
  tap(text("連携する"));
  waitFor(text("フォローする"));
  device().network.postRequest(game().scope, "/social/actions/follow",
                               {{"target", "@zq_official"}});
  // The notice takes the place of the wait message: how many conditions show as met by then.
  std::vector<size_t> metWhenAnnounced;
  // The log line marks the very moment the notice replaces the wait message; counting after
  // waitFor would also accept a redraw that came late. The vector is declared before the listener,
  // so it outlives the callback that writes to it.
  const log::Listener notices([&](log::Level, const std::string& line) {
    if (line == "すでに表示済みのモーダルがあるので削除します") {
      metWhenAnnounced.push_back(findAll(frame("icon_check")).size());
    }
  });
  tap(text("達成状況を同期する"));
  waitFor(text("達成状況を同期しました"));
  wait(300ms);
  screenshot("giveaway_synced");
  EXPECT_THAT(metWhenAnnounced, testing::ElementsAre(2));
  EXPECT_TRUE(sees(text("応募する")));
}

TEST_F(CampaignPlay, APointRewardCanBeClaimedFromItsThreshold) {
  View& screen = startBlank();
  PointCampaigns& campaigns = player().pointCampaigns();
  campaigns.load(game().scope);
  wait(0ms);
  const auto targets = campaigns.getActiveCampaigns().at(0)->targetList;
  // Five targets are gathered as temporary points, and addPoint turns them into the one result
  // shown, 50 points in total.
  for (int i = 0; i < 5; ++i) {
    campaigns.addTemporary(targets.at(i).id);
  }
  screen.add<PointCampaignView>().show(campaigns.addPoint(), [&] {
    // The callback takes the blank screen away before the overlay opens, so screen must not be
    // used once the details have been tapped.
    screen.removeSelf();
    game().showOverlay(POINT_CAMPAIGN_SCENE);
  });
  wait(300ms);
  screenshot("points_gained");
  waitFor(text("手に入れたポイント数: 50"));
  tap(text("イベント詳細"));
  tap(text("報酬受取"));
  wait(300ms);
  screenshot("point_campaign");
  EXPECT_EQ(device().system.openedUrls.size(), 1);
  tap(text("条件未達成").nth(0));
  tap(text("閉じる"));

  tap(text("達成者リスト"));
  wait(1s);
  screenshot("point_campaign_results");
  EXPECT_THAT(ui().bgm.currentAudioSource(), HasSubstr("tansaku5"));
  tap(frame("btn_close"));
  // The list and the overlay under it both close with a btn_close. The list needs time to go, so
  // that the second tap finds the overlay's button.
  wait(400ms);
  EXPECT_EQ(ui().bgm.currentAudioSource(), "");
  tap(frame("btn_close"));
  wait(1s);
  EXPECT_EQ(game().scenes.overlayId(), "");
}

}  // namespace
}  // namespace zq
