// The analytics door: nothing passes it before `init`, and only what the whitelist names after.
#include "util/analytics.hpp"

#include <nlohmann/json.hpp>

#include "support/fixture.hpp"

namespace zq {
namespace {

using testing::ElementsAre;

constexpr char CANCELLED[] = "-- Analytics --  WARNING: initしてないのでキャンセルします。";

class AnalyticsTest : public Fixture {
protected:
  // Puts all three signals into one list, so a test checks their order as well as their content.
  // The parameters of an event are not kept.
  AnalyticsTest() {
    analytics.eventSent.connect(scope, [this](const std::string& id, const AnalyticsParams&) {
      sent.push_back("event " + id);
    });
    analytics.userIdSent.connect(scope,
                                 [this](const std::string& id) { sent.push_back("user " + id); });
    analytics.propertySent.connect(scope,
                                   [this](const std::string& name, const std::string& value) {
                                     sent.push_back(name + "=" + value);
                                   });
  }

  Analytics analytics{JsonReader(Json::parse(R"({"events": {"play_part": ["part_id"]},
                                                 "properties": ["own_money"]})"),
                                 "analytics_info.json")};
  std::vector<std::string> sent;
};

TEST_F(AnalyticsTest, BeforeInitEveryOperationIsCancelledAndTheChecksRefuse) {
  analytics.logEvent("play_part", {{"part_id", "p"}});
  analytics.setUserId(7);
  analytics.setUserProperties("own_money", 5);
  analytics.setCurrentScreen("scene.home");
  EXPECT_FALSE(analytics.checkEventParams("play_part", {{"part_id", "p"}}));
  EXPECT_FALSE(analytics.checkSetUserProperty("own_money"));
  // Four operations and two checks, each logging the line once.
  EXPECT_EQ(logged.count(CANCELLED), 6);
  EXPECT_THAT(sent, ElementsAre());

  analytics.init();
  EXPECT_TRUE(analytics.checkEventParams("play_part", {{"part_id", "p"}}));
  EXPECT_TRUE(analytics.checkSetUserProperty("own_money"));
  analytics.setUserId(7);
  EXPECT_EQ(logged.count(CANCELLED), 6);
  // What was cancelled before `init` is not kept and sent later: only the second `setUserId`
  // arrives.
  EXPECT_THAT(sent, ElementsAre("user 7"));
}

TEST_F(AnalyticsTest, OnlyWhatTheWhitelistNamesIsSent) {
  analytics.init();
  // The whitelist gives this event only `part_id`. The extra `is_cleared` stops the whole event;
  // it is not just left out.
  analytics.logEvent("play_part", {{"part_id", "p"}, {"is_cleared", true}});
  analytics.logEvent("share", {{"place", "end_credit"}});
  analytics.setUserProperties("own_coin", 3);
  // The three refusals have to be the only warnings, as the list compared here must be empty.
  EXPECT_EQ(logged.takeWarnings({"データ解析用のイベントが間違えています。  play_part",
                                 "データ解析用のイベントが間違えています。  share",
                                 "プロパティ名を間違えています。  own_coin"}),
            std::vector<std::string>{});
  // Sent although the whitelist above does not name it; unlike "share", it carries no parameters.
  analytics.logEvent("clear_true_end");
  analytics.logEvent("play_part", {{"part_id", "p"}});
  // A boolean reaches the signal as the text "true".
  analytics.setUserProperties("own_money", true);
  EXPECT_THAT(sent, ElementsAre("event clear_true_end", "event play_part", "own_money=true"));
}

}  // namespace
}  // namespace zq
