// The settings: the environment files, the settings file and the servers they name.
#include "config/settings.hpp"

#include "config/settings_file.hpp"
#include "support/fixture.hpp"

namespace zq {
namespace {

struct SettingsTest : Fixture {
  // Each call overwrites settings.json in the test's folder but leaves other files there, so
  // environment files written by a test apply to its later loads too.
  Settings load(std::string_view file, bool isSimulator = false) {
    return Settings::load({dir.path(), dir.write("settings.json", file), isSimulator});
  }
};

TEST_F(SettingsTest, TheEnvironmentFilesChooseServerAndChannel) {
  const auto file =
      R"({"productionApiUrl": "https://live.test", "stagingApiUrl": "https://stage.test",
                        "resourceServerUrl": "https://res.test", "__idleAdsIntervalSec": 7})";
  Settings settings = load(file);
  // The file names its servers, so the local addresses must not replace them in the checks that
  // follow.
  settings.useLocalServer("http://127.0.0.1:1", "http://127.0.0.1:2");
  EXPECT_EQ(settings.storeUrl(), "https://live.test/store?gameId=zq");
  EXPECT_EQ(settings.resUrlBase, "https://res.test/v2/zq/1.00");
  EXPECT_EQ(settings.infoUrl, "https://live.test/pages/info");
  EXPECT_EQ(settings.idleAdsIntervalSec, 7s);
  EXPECT_FALSE(settings.isDebug);

  // With no environment file, a simulator run goes to the local server and turns debugging on,
  // although the same file names a production server.
  settings = load(file, true);
  EXPECT_EQ(settings.env, "local");
  EXPECT_EQ(settings.apiUrl, "http://127.0.0.1:3006");
  EXPECT_TRUE(settings.isDebug);

  // An environment file outweighs the simulator's default: the staging address is now used even
  // with isSimulator set.
  dir.write("env.txt", "staging");
  // This text takes the place of the last part of the resource address, which was 1.00 before.
  dir.write("patch_env.txt", "test_1.00");
  EXPECT_EQ(load(file, true).apiUrl, "https://stage.test");
  EXPECT_EQ(load(file).resUrlBase, "https://res.test/v2/zq/test_1.00");
}

TEST_F(SettingsTest, RefusesABadFileAndEveryAddressInTheClear) {
  // In turn: JSON that breaks off, a list where a flag belongs, an unencrypted address, and a list
  // in which one good entry does not make up for a bad one.
  for (const auto* file : {"{", R"({"__isDebug": []})", R"({"__snsUrls": ["http://sns.test"]})",
                           R"({"__appsUrls": ["twitter://apps", "javascript:void"]})"}) {
    EXPECT_THROW(load(file), Error) << file;
  }
  for (const auto& [name, field] : addressSettings()) {
    EXPECT_THROW(load(fmt::format(R"({{"{}": "http://off.test/page"}})", name)), Error) << name;
    const Settings settings = load(fmt::format(R"({{"{}": "https://on.test/page"}})", name));
    EXPECT_EQ(settings.*field, "https://on.test/page") << name;
  }
  // An app's own scheme is accepted beside https in this list.
  const Settings settings =
      load(R"({"__snsUrls": ["twitter://user?screen_name=zq", "https://sns.test"]})");
  EXPECT_EQ(settings.snsUrls.size(), 2);
}

TEST_F(SettingsTest, WhatTheFileLeavesOutFollowsTheGameServerItNames) {
  // Plain http is accepted here because the host is the loopback address; the same scheme is
  // refused for other hosts in the test above.
  Settings settings = load(
      R"({"__apiUrl": "http://127.0.0.1:3006", "resourceServerUrl": "http://127.0.0.1:3007"})");
  EXPECT_TRUE(settings.namesBothServers());
  // Both servers are named, so this call must change nothing: ports 3006 and 3007 stay below, not
  // 1 and 2.
  settings.useLocalServer("http://127.0.0.1:1", "http://127.0.0.1:2");
  EXPECT_EQ(settings.resUrlBase, "http://127.0.0.1:3007/v2/zq/1.00");
  // Taking front() relies on both lists having an entry even though the file gives none.
  for (const std::string* url :
       {&settings.errorReportUrl, &settings.adHostUrl, &settings.pushApiUrl, &settings.socialApiUrl,
        &settings.trelloApiUrl, &settings.infoUrl, &settings.contactFormUrl,
        &settings.handoverFormUrl, &settings.questionnaireUrl, &settings.videoHelpUrl,
        &settings.snsUrls.front(), &settings.appsUrls.front()}) {
    EXPECT_THAT(*url, testing::StartsWith("http://127.0.0.1:3006"));
  }
  EXPECT_THAT(settings.endCardShareText, testing::HasSubstr("http://127.0.0.1:3006/pages/info"));

  // Naming one service is not naming a server. The push address is kept, while the error reports
  // move to the first address given to useLocalServer.
  settings = load(R"({"__pushApiUrl": "https://push.test"})");
  EXPECT_FALSE(settings.namesBothServers());
  settings.useLocalServer("http://127.0.0.1:1", "http://127.0.0.1:2");
  EXPECT_EQ(settings.pushApiUrl, "https://push.test");
  EXPECT_EQ(settings.errorReportUrl, "http://127.0.0.1:1/cgame/kv/error_reports.php");
}

TEST_F(SettingsTest, APatchsNumberOutOfItsRangeKeepsTheBuiltInValueAndIsNamed) {
  // Here the values arrive as a parsed module instead of a settings file, and a bad number is
  // handled differently: it is dropped with a warning, where a bad file throws.
  const auto fromPatch = [&](std::string_view module) {
    return Settings::load(
        {.documents = dir.path(), .module = JsonReader::parse(module, Settings::MODULE).value()});
  };
  const Settings builtIn;
  // The values are texts so that they go into the JSON as bare numbers, as in
  // {"__ticketNumPerDraw": -5}. They cover zero, negative and far too large numbers.
  for (const auto& [name, value] : {std::pair{"__ticketNumPerDraw", "-5"},
                                    {"__ticketNumPerDraw", "0"},
                                    {"__partTimeShortenMinutes", "-15"},
                                    {"__EarlyClearBonusLimitSeconds", "0"},
                                    {"__idleAdsIntervalSec", "-1"},
                                    {"__idleAdsIntervalSecWhenQuestion", "99999999"}}) {
    const Settings settings = fromPatch(fmt::format(R"({{"{}": {}}})", name, value));
    EXPECT_TRUE(logged.takeWarning(name)) << name << " " << value;
    // All five settings are compared in each round, so a bad number that spoils another setting is
    // noticed as well.
    EXPECT_EQ(settings.ticketNumPerDraw, builtIn.ticketNumPerDraw);
    EXPECT_EQ(settings.partTimeShortenMinutes, builtIn.partTimeShortenMinutes);
    EXPECT_EQ(settings.earlyClearBonusLimitSeconds, builtIn.earlyClearBonusLimitSeconds);
    EXPECT_EQ(settings.idleAdsIntervalSec, builtIn.idleAdsIntervalSec);
    EXPECT_EQ(settings.idleAdsIntervalSecWhenQuestion, builtIn.idleAdsIntervalSecWhenQuestion);
  }
  // Numbers within range are taken over. Since 0 was refused above, 1 is the smallest draw count;
  // the other two are read in their own units, 30 as minutes and 3600 as seconds, which equals one
  // hour.
  const Settings settings = fromPatch(
      R"({"__ticketNumPerDraw": 1, "__partTimeShortenMinutes": 30,
          "__EarlyClearBonusLimitSeconds": 3600})");
  EXPECT_EQ(settings.ticketNumPerDraw, 1);
  EXPECT_EQ(settings.partTimeShortenMinutes, 30min);
  EXPECT_EQ(settings.earlyClearBonusLimitSeconds, 1h);
}

}  // namespace
}  // namespace zq
