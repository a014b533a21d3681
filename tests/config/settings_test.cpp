// The settings: the environment files, the settings file and the servers they name.
#include "config/settings.hpp"

#include "support/fixture.hpp"

namespace zq {
namespace {

struct SettingsTest : Fixture {
  Settings load(std::string_view file, bool isSimulator = false) {
    return Settings::load({dir.path(), dir.write("settings.json", file), isSimulator});
  }
};

TEST_F(SettingsTest, TheEnvironmentFilesChooseServerAndChannel) {
  const auto file =
      R"({"productionApiUrl": "https://live.test", "stagingApiUrl": "https://stage.test",
                        "resourceServerUrl": "https://res.test", "__idleAdsIntervalSec": 7})";
  Settings settings = load(file);
  settings.useLocalServer("http://127.0.0.1:1", "http://127.0.0.1:2");
  EXPECT_EQ(settings.storeUrl(), "https://live.test/store?gameId=zq");
  EXPECT_EQ(settings.resUrlBase, "https://res.test/v2/zq/1.00");
  EXPECT_EQ(settings.infoUrl, "http://127.0.0.1:1/pages/info");
  EXPECT_EQ(settings.idleAdsIntervalSec, 7s);
  EXPECT_FALSE(settings.isDebug);

  settings = load(file, true);
  EXPECT_EQ(settings.env, "local");
  EXPECT_EQ(settings.apiUrl, "http://127.0.0.1:3006");
  EXPECT_TRUE(settings.isDebug);

  dir.write("env.txt", "staging");
  dir.write("patch_env.txt", "test_1.00");
  EXPECT_EQ(load(file, true).apiUrl, "https://stage.test");
  EXPECT_EQ(load(file).resUrlBase, "https://res.test/v2/zq/test_1.00");
}

TEST_F(SettingsTest, RefusesABadFileAndServersInTheClear) {
  for (const auto* file : {"{", R"({"__isDebug": []})", R"({"__apiUrl": "http://live.test"})"}) {
    EXPECT_THROW(load(file), Error) << file;
  }
}

TEST_F(SettingsTest, APatchsNumberOutOfItsRangeKeepsTheBuiltInValueAndIsNamed) {
  const auto fromPatch = [&](std::string_view module) {
    return Settings::load(
        {.documents = dir.path(), .module = JsonReader::parse(module, Settings::MODULE).value()});
  };
  const Settings builtIn;
  for (const auto& [name, value] : {std::pair{"__ticketNumPerDraw", "-5"},
                                    {"__ticketNumPerDraw", "0"},
                                    {"__partTimeShortenMinutes", "-15"},
                                    {"__EarlyClearBonusLimitSeconds", "0"},
                                    {"__idleAdsIntervalSec", "-1"},
                                    {"__idleAdsIntervalSecWhenQuestion", "99999999"}}) {
    const Settings settings = fromPatch(fmt::format(R"({{"{}": {}}})", name, value));
    EXPECT_TRUE(logged.takeWarning(name)) << name << " " << value;
    EXPECT_EQ(settings.ticketNumPerDraw, builtIn.ticketNumPerDraw);
    EXPECT_EQ(settings.partTimeShortenMinutes, builtIn.partTimeShortenMinutes);
    EXPECT_EQ(settings.earlyClearBonusLimitSeconds, builtIn.earlyClearBonusLimitSeconds);
    EXPECT_EQ(settings.idleAdsIntervalSec, builtIn.idleAdsIntervalSec);
    EXPECT_EQ(settings.idleAdsIntervalSecWhenQuestion, builtIn.idleAdsIntervalSecWhenQuestion);
  }
  const Settings settings = fromPatch(
      R"({"__ticketNumPerDraw": 1, "__partTimeShortenMinutes": 30,
          "__EarlyClearBonusLimitSeconds": 3600})");
  EXPECT_EQ(settings.ticketNumPerDraw, 1);
  EXPECT_EQ(settings.partTimeShortenMinutes, 30min);
  EXPECT_EQ(settings.earlyClearBonusLimitSeconds, 1h);
}

}  // namespace
}  // namespace zq
