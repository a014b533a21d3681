// The self-check, which plays the shipped episodes and the lottery on a copy of the player.
#include "devtools/self_check.hpp"

#include "model/club_room/fukubiki_box.hpp"
#include "model/game_progress.hpp"
#include "model/point_campaign.hpp"
#include "model/user.hpp"
#include "model/wallet.hpp"
#include "support/driver.hpp"
#include "support/online_fixture.hpp"

namespace zq {
namespace {

// Runs the self-check in two ways: directly, as a SelfCheckMode on the test's services with a
// scratch folder, and through the game's start-up with __isTestEnabled set. run() plays the
// episodes and throws an Error when a part fails, while the lottery draws go on after it returns,
// so the tests read the tickets first and then call settle(). The start-up tests check that a
// failure is reported without keeping the game from its first scene, and that the real player's
// progress stays as it was.
class SelfCheck : public OnlineFixture {
protected:
  /// Runs it on the shipped content with one file of the main episode changed.
  std::string failureWith(const std::string& name, const std::function<void(Json&)>& change) {
    // The change gets the records under "data" by reference, and patch() puts the result in place
    // of the shipped file. A run that throws nothing gives "none", so a test that expects a
    // message fails with a readable text.
    const std::string path = "json/main/" + name + ".json";
    Json file = Json::parse(files.load(path).value());
    change(file["data"]);
    patch(path, file.dump());
    try {
      SelfCheckMode(services, dir.path()).run();
    } catch (const Error& error) {
      return error.what();
    }
    return "none";
  }
};

TEST_F(SelfCheck, PlaysBothEpisodesAndTheLotteryTwiceWithoutTouchingThePlayer) {
  // Money gives the player a state of their own to compare. The user properties set so far are
  // cleared next, so that any found at the end come from the self-check.
  player().wallet().earn({.money = 7});
  const Json before = player().db.getAll();
  userProperties.clear();
  // Both runs use the same folder, so the second one meets what the first left there.
  for (int run = 0; run < 2; ++run) {
    SelfCheckMode mode(services, dir.path());
    mode.run();
    EXPECT_TRUE(
        mode.player().gameProgress("after_normal_end").isClearedPartById("after_question_1"));
    EXPECT_FALSE(mode.player().gameProgress("main").isClearedPartById("part_2_judge_1"));
    const int tickets = mode.player().wallet().fukubikiken();
    settle();
    // A draw costs 4 tickets and there are at most 10. From 50 tickets 10 remain; from 18, four
    // draws leave 18 % 4 = 2, and the log says that the tickets ran out.
    EXPECT_EQ(mode.player().wallet().fukubikiken(), std::max(tickets - 40, tickets % 4));
    EXPECT_EQ(logged.contains("チケット足りない"), tickets < 40);
    EXPECT_GE(tickets, 4);
  }
  EXPECT_EQ(player().db.getAll(), before);
  EXPECT_TRUE(userProperties.empty());
}

TEST_F(SelfCheck, LogsTheTotalOfEveryCampaignThatADrawCredited) {
  // Each product of each box becomes a target, so a draw earns points whichever product comes out.
  // Boxes without products are passed over.
  Json targets = Json::array();
  const Json boxes = Json::parse(files.load(FukubikiBoxes::FILE_PATH).value());
  for (const Json& box : boxes["data"]) {
    for (const Json& product : box.value("products", Json::array())) {
      targets.push_back({{"targetType", "fukubiki"},
                         {"targetId", product["fukubikiProductId"]},
                         {"point", 3},
                         {"pointAtDuplication", 3}});
    }
  }
  Json campaigns = Json::array();
  for (const auto& [id, point] : {std::pair{"three", 3}, {"zero", 0}}) {
    Json counted = targets;
    for (Json& target : counted) {
      // A first win and a duplicate earn the same, which makes the totals independent of chance.
      // The campaign worth 0 must still be logged at each draw.
      target["point"] = target["pointAtDuplication"] = point;
    }
    campaigns.push_back({{"campaignId", id},
                         {"startAt", "2024-01-01 00:00:00"},
                         {"endAt", "2030-01-01 00:00:00"},
                         {"targetList", counted}});
  }
  server.answer("/pointCampaigns", 200, Json{{"data", campaigns}}.dump());
  SelfCheckMode mode(services, dir.path());
  mode.run();
  const int draws = std::min(10, mode.player().wallet().fukubikiken() / 4);
  settle();
  // With a single draw, a running total would look the same as the points of that draw.
  ASSERT_GT(draws, 1);
  EXPECT_EQ(logged.count("zero  0"), draws);
  // The total grows by 3 a draw: 3, 6, 9 and so on, each logged once.
  for (int draw = 1; draw <= draws; ++draw) {
    EXPECT_EQ(logged.count(fmt::format("three  {}", draw * 3)), 1) << draw;
  }
}

TEST_F(SelfCheck, AnInvestigationThatCannotBeFinishedStopsItBeforeTheStories) {
  EXPECT_THAT(failureWith("choices",
                          [](Json& sets) {
                            for (Json& set : sets) {
                              for (Json& choice : set["choices"]) {
                                // With no good choice left, the investigation part cannot be
                                // cleared. The error ends the run there, before the log line that
                                // opens the story parts.
                                choice["isBadEnd"] = true;
                              }
                            }
                          }),
              testing::ContainsRegex("パートをクリアできませんでした: part_._survey_1"));
  EXPECT_FALSE(logged.contains("ストーリーパートのテストを開始します"));
}

TEST_F(SelfCheck, AQuestioningNeedsFourBlanks) {
  EXPECT_THAT(failureWith("blanked_questions",
                          [](Json& questions) {
                            // Json has no resize() of its own, so the call goes to the array
                            // inside. Three blanks remain where the check wants exactly four.
                            questions[0]["blankAndChoices"].get_ref<Json::array_t&>().resize(3);
                          }),
              testing::HasSubstr("正解の選択肢の数が4じゃありません"));
}

using SelfCheckPlay = Play;

TEST_F(SelfCheckPlay, AFailureIsReportedAndTheGameStartsAllTheSame) {
  // Without survey records the self-check fails during the launch. The report must reach the
  // server, and the scene and the login must follow as usual.
  server.publish("init", "json/main/surveys.json", R"({"data": []})");
  configure("__isTestEnabled", "true");
  configure("__initialScene", R"({"name": "scene.empty"})");
  launch();
  waitUntil([this] { return server.count("/error_reports.php") > 0; }, "the report");
  EXPECT_TRUE(logged.takeWarning("survey"));
  waitForScene("scene.empty");
  waitUntil([this] { return player().user().isLoggedIn(); }, "the login");
}

TEST_F(SelfCheckPlay, RunsAtStartUpOnlyWhenSwitchedOn) {
  startAt("scene.empty");
  // The self-check's own database tells whether it ran. The start without the switch comes first,
  // because the file stays once it is made.
  const Path scratch = device().documents / "db/test.db";
  EXPECT_FALSE(isFile(scratch));

  configure("__isTestEnabled", "true");
  // Offline, the episodes can still be played, but the lottery cannot be fetched, and the log says
  // so.
  server.drop();
  startAt("scene.empty");
  wait(1s);
  EXPECT_TRUE(isFile(scratch));
  EXPECT_TRUE(logged.contains("ふくびき取得失敗"));
  // The self-check plays on its own copy, so the real player has cleared nothing.
  EXPECT_FALSE(player().gameProgress("main").isClearedPartById("part_0_story_1"));
}

}  // namespace
}  // namespace zq
