#include "support/online_fixture.hpp"

namespace zq {
namespace {

struct ServerTest : OnlineFixture {
  Reply ask(const std::string& method, const std::string& url, const Query& keys = {}) {
    Reply answer;
    const auto keep = [&](const Reply& reply) { answer = reply; };
    method == "GET" ? network.tryGet(scope, url, keys, keep)
                    : network.tryPost(scope, url, keys, keep);
    settle();
    return answer;
  }
};

TEST_F(ServerTest, AWrongOrMissingTokenGetsNothing) {
  logIn();
  Query keys{{"userId", user().id()}, {"deviceId", system.device.deviceId}, {"appVer", "1.00"}};
  for (const char* key : {"handoverId", "productIdentifier", "zougenId", "userName", "twitterId",
                          "onesignalUserId", "vkrUserId", "vkrUserToken"}) {
    keys[key] = "remove_ad";
  }
  keys["secret"] = server.options.secrets.admin;
  const std::map<std::string, std::vector<std::string>> endpoints{
      {"GET",
       {"/login_sessions", "/coinPassbook", "/userPresents", "/vkrCards", "/notificationSettings"}},
      {"POST",
       {"/login", "/adminUsers", "/handover", "/gameData", "/productPurchases",
        "/twitterConnections", "/vkrConnections", "/vkrCoinTransfers", "/profile",
        "/onesignalUserIds", "/notificationSettings"}}};
  for (int round = 0; round < 2; ++round, keys["userToken"] = "wrong") {
    for (const auto& [method, paths] : endpoints) {
      for (const std::string& path : paths) {
        EXPECT_EQ(ask(method, path, keys).errorCode(), "invalid-token") << path;
      }
    }
  }
}

TEST_F(ServerTest, BadRequestsAreRefusedWithACode) {
  logIn();
  EXPECT_EQ(ask("GET", "/nothing").errorCode(), "not-found");
  EXPECT_EQ(ask("POST", "/users").errorCode(), "bad-request");
  EXPECT_EQ(ask("POST", "/notificationSettings", user().authorize({{"settingJson", "[7]"}})).status,
            400);
  EXPECT_EQ(ask("POST", "/adminUsers", user().authorize({{"secret", ""}})).status, 403);
  EXPECT_EQ(ask("POST", "/gameData", {{"gameData", std::string(9 << 20, 'x')}}).status, 413);
  network.tryRequest(scope,
                     {.method = "PATCH", .url = "/users", .headers = {{"Content-Length", "0"}}},
                     [this](const Reply& reply) { result = reply.errorCode(); });
  EXPECT_EQ(settled(), "bad-request");
  EXPECT_EQ(server.sql("SELECT * FROM users").size(), 1);
}

TEST_F(ServerTest, APageEscapesWhatItIsGiven) {
  const std::string html =
      ask("GET", "/pages/contact", {{"body", "</textarea><script>{{app}}"}, {"app", "zq"}})
          .response;
  EXPECT_THAT(html, testing::HasSubstr("&#60;/textarea&#62;&#60;script&#62;{{app}}"));
  EXPECT_TRUE(ask("POST", "/forms/contact", {{"body", "help"}}).isOk());
  EXPECT_THAT(server.sql("SELECT fields FROM form_entries").at(0).text(0),
              testing::HasSubstr("help"));
}

TEST_F(ServerTest, NoFileOutsideThePatchesIsServed) {
  const Path folder = server.publish("init", "json/a.json", "1").parent_path();
  std::filesystem::create_symlink(dir.write("secret", "x"), folder / "link");
  EXPECT_EQ(ask("GET", settings.resUrlBase + "/json/a.json").response, "1");
  network.defaultKeyValues.clear();
  EXPECT_EQ(ask("GET", settings.resUrlBase + "/filelist.php?patchVer=init").json().items().size(),
            1);
  EXPECT_EQ(ask("GET", settings.resUrlBase + "/filelist.php?patchVer=..").status, 404);
  for (const char* path :
       {"/json/link", "/%2E%2E/server.db", "/json/%2E%2E%2F%2E%2E%2F%2E%2E%2Fserver.db"}) {
    EXPECT_EQ(ask("GET", settings.resUrlBase + path).status, 404) << path;
  }
}

}  // namespace
}  // namespace zq
