// The device id, and which addresses the game may open.
#include "platform/native/system.hpp"

#include "support/fixture.hpp"

namespace zq {
namespace {

using testing::ElementsAre;

// Gives each test a system that keeps its data in the fixture's folder and records the addresses
// it opens.
class SystemTest : public Fixture {
protected:
  System system{dir.path(), System::Mode::recording};
};

TEST_F(SystemTest, TheDeviceIdLastsAndDiffersBetweenDevices) {
  const TempDir other;
  // A second system on the same folder must find the stored id again.
  EXPECT_EQ(System(dir.path(), System::Mode::recording).device.deviceId, system.device.deviceId);
  EXPECT_NE(System(other.path(), System::Mode::recording).device.deviceId, system.device.deviceId);
}

TEST_F(SystemTest, OpensOnlyAllowedAddressesThatSomeAppTakes) {
  // Having an app for "file" is not enough: its address is still refused.
  system.handledSchemes.insert({"file", "twitter"});
  for (const char* url : {"file:///etc/passwd", "line://msg/text/a", "-x", "twitter://user"}) {
    system.openUrl(url);
  }
  // In the result the space becomes %20, plus %2B, the line break CR LF and the ampersand %26, so
  // none is taken for a separator.
  system.openMail({.to = "help@example.com", .subject = "a b+c", .body = "1\n&2"});
  EXPECT_THAT(
      system.openedUrls,
      ElementsAre("twitter://user", "mailto:help@example.com?subject=a%20b%2Bc&body=1%0D%0A%262"));
}

}  // namespace
}  // namespace zq
