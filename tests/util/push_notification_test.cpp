// Local push notifications.
#include "util/push_notification.hpp"

#include "support/online_fixture.hpp"

namespace zq {
namespace {

// Schedules notifications under names with the server and follows which ones the player gets to
// see. Each make() builds a new service on the same clock, database and settings; without a REST
// key it is off, so the first schedule leaves nothing behind.
struct Push : OnlineFixture {
  PushNotification make() { return {scheduler, clock, network, settings, system, player().db}; }
};

TEST_F(Push, ANameKeepsOnlyItsLatestNotification) {
  make().schedule("job", clock.now(), "off without the key");
  settings.onesignal.restApiKey = server.options.secrets.pushKey;
  PushNotification push = make();
  std::vector<std::string> shown;
  push.received.connect(scope, [&](const std::string& message) { shown.push_back(message); });
  for (const auto& [name, delay, message] : {std::tuple{"job", 5min, "first"},
                                             {"job", 10min, "second"},
                                             {"soon", 1min, "in front"},
                                             {"late", 11min, "withdrawn"}}) {
    push.schedule(name, clock.now() + delay, message);
    settle();
  }
  push.cancel("late");
  wait(2min);
  EXPECT_THAT(shown, testing::IsEmpty()) << "a notification in front shows nothing";

  system.suspend();
  // The second message for job falls due at minute 10, while the server is out of reach from
  // minute 2 to 11, and still has to appear once on return.
  server.drop();
  wait(9min);
  server.heal();
  wait(1min);
  EXPECT_THAT(shown, testing::IsEmpty()) << "nobody is looking";
  system.resume();
  EXPECT_THAT(shown, testing::ElementsAre("second"));
  EXPECT_EQ(player().db.select("push_notification")["schedules"].members().size(), 2);
}

}  // namespace
}  // namespace zq
