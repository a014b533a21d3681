// The file loader, and the dictionary and the analytics whitelist that come through it.
#include "support/model_fixture.hpp"

namespace zq {
namespace {

using testing::ElementsAre;
using Resources = ModelFixture;

// Loads files from a shipped folder and a patch folder, and checks the dictionary and the
// analytics filter. The loader prefers the patched file and refuses paths that leave its folders.
// The dictionary and the analytics drop or report what their data does not define, through a
// signal or a log warning. Listeners are connected before the calls whose reports they collect.
TEST_F(Resources, APatchedFileWinsAndIsDecodedOnce) {
  dir.write("shipped/a.json", "1");
  dir.write("shipped/b.json", "2");
  dir.write("documents/a.json", "{");
  dir.write("secret", "x");
  FileLoader loader(dir.path() / "shipped");
  EXPECT_EQ(loader.load("a.json"), "1");

  loader.usePatches(dir.path() / "documents");
  // The broken patch hides the shipped file rather than falling back to its value of 1.
  EXPECT_FALSE(loader.loadJson("a.json").exists());
  EXPECT_TRUE(logged.takeWarning("is not JSON"));
  // A failed parse is not remembered, so the 3 is read. A good one is, so the later 4 is not.
  for (const auto* contents : {"3", "4"}) {
    dir.write("documents/a.json", contents);
    EXPECT_EQ(loader.loadJson("a.json").integer(), 3);
  }
  EXPECT_EQ(loader.fileExists("b.json"), dir.path() / "shipped/b.json");
  EXPECT_FALSE(loader.fileExists("../secret"));
  EXPECT_FALSE(loader.load((dir.path() / "secret").string()));
}

TEST_F(Resources, AKeyWithoutAWordingIsShownAndReported) {
  // The later entry for a takes the place of the earlier one, so a has no ja wording left.
  Translator dictionary(readJson(R"({"data": [{"id": "a", "ja": "旧"}, {"id": "a", "en": "A"},
                                              {"id": "%s個", "ja": "%sこ %n"}]})"),
                        "ja");
  std::vector<std::string> reports;
  dictionary.missed.connect(scope, [&](const std::string& report) { reports.push_back(report); });
  // Only %s is filled in here; %n stays as plain text.
  EXPECT_EQ(dictionary("%s個", 3), "3こ %n");
  EXPECT_THAT(dictionary.getTexts({"a", "b", "b"}), ElementsAre("a", "b", "b"));
  EXPECT_THAT(reports, ElementsAre("WARNING: ja の翻訳文が定義されていません: a",
                                   "WARNING: 辞書ファイルに定義されていません: b",
                                   "WARNING: 辞書ファイルに定義されていません: b"));
  // The log's warning line says "WARNING:" once, before the text.
  EXPECT_THAT(logged.warnings(), ElementsAre("ja の翻訳文が定義されていません: a",
                                             "辞書ファイルに定義されていません: b",
                                             "辞書ファイルに定義されていません: b"));
  logged.takeWarning("定義されていません");
}

TEST_F(Resources, AnalyticsSendsOnlyWhatTheWhitelistAllows) {
  analytics.logEvent("play_part", {{"part_id", "p"}, {"is_cleared", true}});
  analytics.logEvent("play_part", {{"partId", "p"}});
  analytics.logEvent("unlisted", {{"part_id", "p"}});
  // An unlisted event passes when it has no parameters; the same event with one was dropped above.
  analytics.logEvent("unlisted");
  analytics.setUserProperties("own_money", 5);
  analytics.setUserProperties("own_mony", 5);
  EXPECT_THAT(sentEvents("play_part"),
              ElementsAre(AnalyticsParams{{"part_id", "p"}, {"is_cleared", "true"}}));
  EXPECT_THAT(sentEvents("unlisted"), ElementsAre(AnalyticsParams{}));
  EXPECT_THAT(userProperties, ElementsAre(testing::Pair("own_money", "5")));
  EXPECT_TRUE(logged.takeWarning("イベントが間違えています") && logged.takeWarning("プロパティ名"));

  Analytics early({});
  early.eventSent.connect(scope, [] { ADD_FAILURE() << "sent before init"; });
  early.logEvent("unlisted");

  // The screen is only ever logged, and only by the simulator's stand-in.
  analytics.setCurrentScreen("scene.device");
  Analytics simulator({}, {.isSimulator = true});
  simulator.init();
  simulator.setCurrentScreen("scene.simulator", "Home");
  EXPECT_FALSE(logged.contains("scene.device"));
  EXPECT_TRUE(logged.contains("setCurrentScreen:   scene.simulator  Home"));
}

}  // namespace
}  // namespace zq
