#include "core/dates.hpp"
#include "support/online_fixture.hpp"

namespace zq {
namespace {

struct NetworkTest : OnlineFixture {
  ReplyListener keep() {
    return [this](const Reply& reply) { replies.push_back(reply); };
  }
  std::vector<Reply> replies;
};

TEST_F(NetworkTest, KeysArriveIntactAndTheDefaultsWin) {
  const Query keys{{"text", "a b&c=日本語\n"}, {"patchVer", "mine"}};
  network.tryPost(scope, "/echo", keys, {});
  network.tryGet(scope, "/echo?first=1", keys, {});
  settle();
  ASSERT_EQ(server.count("/echo"), 2);
  for (const auto& request : server.requests("/echo")) {
    EXPECT_EQ(request.text("text"), "a b&c=日本語\r\n");
    EXPECT_EQ(request.text("patchVer"), "1.00_001");
    EXPECT_EQ(request.has("first"), request.method == "GET");
  }
}

TEST_F(NetworkTest, OnlyTransportFailuresAreTriedAgain) {
  server.drop("/a");
  server.answer("/b", 500, "<html>");
  network.tryGet(scope, "/a", {}, keep(), 3);
  settle();
  network.tryGet(scope, "/b", {}, keep(), 3);
  settle();
  EXPECT_EQ(server.count("/a"), 3);
  EXPECT_EQ(server.count("/b"), 1);
  ASSERT_EQ(replies.size(), 2);
  EXPECT_TRUE(replies[0].isError);
  EXPECT_EQ(replies[1].status, 500);
  EXPECT_EQ(replies[1].errorCode(), "");
}

TEST_F(NetworkTest, ARequestTimesOutOrEndsWithItsScope) {
  server.stall("/slow");
  Scope brief = scope.child();
  network.tryGet(brief, "/slow", {}, [] { ADD_FAILURE() << "heard after its scope"; });
  network.tryRequest(scope, {.url = "/slow", .timeout = 5s}, keep());
  wait(4999ms);
  brief.cancel();
  EXPECT_TRUE(replies.empty());
  wait(1ms);
  ASSERT_EQ(replies.size(), 1);
  EXPECT_TRUE(replies[0].isError);
  EXPECT_FALSE(http.isBusy());

  http.request(scope, {.url = "file://" + dir.write("secret", "x").string()}, keep());
  settle();
  EXPECT_TRUE(replies.at(1).isError);
}

TEST_F(NetworkTest, DateTextsAreLocalTime) {
  for (const auto& [text, meant] : {std::pair{"2019-10-03", "2019-10-03 12:00:00"},
                                    {"2019/10/03 4:05", "2019-10-03 04:05:00"},
                                    {"2019-10-03T04:05:06.789Z", "2019-10-03 04:05:06"}}) {
    EXPECT_EQ(clock.format(convertOsTime(clock, text)), meant);
  }
  EXPECT_THROW(parseDate("2019-10"), Error);

  struct NewYork : ManualClock {
    Seconds utcOffset(Time time) const override {
      const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(time));
      return date.month() > std::chrono::March && date.month() < std::chrono::November ? -4h : -5h;
    }
  } summer;
  EXPECT_EQ(getGmtString(summer), "-0500");
  EXPECT_EQ(formatWithZone(summer, summer.now()), "2024-06-09 23:00:00 GMT-0400");
  clock.offset = 5h + 30min;
  EXPECT_EQ(getGmtString(clock), "+0530");
}

}  // namespace
}  // namespace zq
