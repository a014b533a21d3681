// Sharing, the support form and the warning alerts.
#include "util/share.hpp"

#include "config/settings.hpp"
#include "core/url.hpp"
#include "platform/native/dialogs.hpp"
#include "platform/native/system.hpp"
#include "support/widget_fixture.hpp"
#include "util/contact.hpp"
#include "util/patcher/file_loader.hpp"
#include "util/translator.hpp"
#include "util/warning_alert.hpp"

namespace zq {
namespace {

using testing::ElementsAre;

// Shares a message and an address through a copy sheet or LINE, and checks the support form and
// the warning alerts. The system only records what would be opened or copied, and dialogs are
// worked by taps and keys. shareBy appends true or false to outcomes when a share ends, so a share
// without an answer leaves no entry.
class Sharing : public WidgetFixture {
protected:
  Sharing() { settings.useLocalServer("http://localhost", "http://localhost"); }

  void shareBy(const std::string& service) {
    share.share(scope, {.message = "a b",
                        .urls = {"https://x.example"},
                        .service = service,
                        .onSuccess = [this] { outcomes.push_back(true); },
                        .onFailure = [this] { outcomes.push_back(false); }});
  }

  Settings settings;
  System system{dir.path(), System::Mode::recording};
  Dialogs dialogs{root, system};
  Share share{scheduler, clock, settings, system, dialogs};
  std::vector<bool> outcomes;
};

TEST_F(Sharing, TheSheetReportsSentOrCancelledAndAMissingLineFails) {
  shareBy("twitter");
  tapText("コピーしてシェア");
  EXPECT_EQ(system.copiedText, "a b\nhttps://x.example");
  shareBy("twitter");
  press("back");
  shareBy("line");
  EXPECT_TRUE(findText("LINEを開くことが出来ません"));
  tapText("OK");
  EXPECT_THAT(outcomes, ElementsAre(true, false, false));
}

TEST_F(Sharing, OnlyAStayInLineOfMoreThanThreeSecondsCountsAndOnlyOnce) {
  system.handledSchemes.insert("line");
  const auto stayAway = [this](Duration time) {
    system.suspend();
    wait(time);
    system.resume();
  };
  shareBy("line");
  // Exactly three seconds is still too short. The first return ends the attempt, so the nine
  // seconds after it count for nothing and no callback comes.
  stayAway(3s);
  stayAway(9s);
  EXPECT_THAT(outcomes, ElementsAre());

  settings.platform = "ios";
  system.device.platformVersion = "10.3";
  shareBy("line");
  stayAway(4s);
  EXPECT_THAT(outcomes, ElementsAre(true));
  // The app's address joins message and link with no break between them. On this iOS version the
  // share opens a page with the message alone.
  EXPECT_THAT(system.openedUrls, ElementsAre("line://msg/text/a+bhttps%3A%2F%2Fx%2Eexample",
                                             "http://localhost/line.php?message=a+b"));
}

TEST_F(Sharing, TheSupportFormIsPrefilled) {
  const Translator translator(FileLoader(builtResourceFolder()).loadJson(Translator::FILE_PATH),
                              "ja");
  Contact(settings, translator, system).open("7&x", "1.00");
  // The & in the user's id has to be escaped to come back as one value, and line breaks go out as
  // CRLF.
  EXPECT_EQ(Url::parse(system.openedUrls.at(0)).query,
            (Query{{"app", "ザルメノア"},
                   {"kind", "不具合報告"},
                   {"body", replaceAll(translator("問い合わせ例"), "\n", "\r\n")},
                   {"os", ""},
                   {"userId", "7&x"},
                   {"appVer", "1.00"}}));
}

TEST_F(Sharing, WarningsQueueUpAsAlertsThatTakeTheKeysWhileTheSwitchIsOn) {
  const WarningAlert alert(scheduler, settings, dialogs);
  int gameKeys = 0;
  // A press adds 1 and a release 0.
  input.keyEvent.connect(scope, [&](const KeyEvent& key) { gameKeys += key.isDown; });
  // The switch is read at each warning, so this one, given before it is on, never becomes an
  // alert.
  log::warn("fault", 0);
  settings.alertWarn = true;
  log::warn("fault", 1);
  log::warn("fault", 2);
  wait(16ms);
  for (const char* message : {"fault  1", "fault  2"}) {
    EXPECT_TRUE(findText(message)) << message;
    press("enter");
  }
  EXPECT_EQ(gameKeys, 0);
  press("enter");
  EXPECT_EQ(gameKeys, 1);
  EXPECT_TRUE(logged.takeWarning("fault"));
}

}  // namespace
}  // namespace zq
