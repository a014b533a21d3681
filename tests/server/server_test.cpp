// The local game server's guards: tokens, the handover, bad requests, pages and served files.
#include "core/digest.hpp"
#include "server/local_server.hpp"
#include "support/online_fixture.hpp"

namespace zq {
namespace {

// Adds to OnlineFixture the helpers that these tests share. A test usually logs a player in, sends
// requests past the game's own code through ask(), and then checks both the reply and what the
// server's database or files hold.
struct ServerTest : OnlineFixture {
  // The reply is written into a local variable by a callback, so settle() has to run before the
  // return. If the callback were not called by then, a default Reply would come back.
  Reply ask(const std::string& method, const std::string& url, const Query& keys = {}) {
    Reply answer;
    const auto keep = [&](const Reply& reply) { answer = reply; };
    // Whatever is not "GET" goes out as a POST, so a test of another method has to use
    // network.tryRequest itself.
    method == "GET" ? network.tryGet(scope, url, keys, keep)
                    : network.tryPost(scope, url, keys, keep);
    settle();
    return answer;
  }

  /// Asks every call in a player's name with these credentials, and answers the paths that were
  /// not refused with `errorCode`.
  std::vector<std::string> notRefused(Query keys, const std::string& errorCode) {
    // merge() leaves keys that are already there alone, so a caller's own deviceId or appVer is
    // kept. The loop below overwrites instead.
    keys.merge(Query{{"deviceId", system.device.deviceId}, {"appVer", "1.00"}});
    // These parameters are filled in so that a call is turned down for its credentials and not
    // because something it needs is absent.
    for (const char* key : {"handoverId", "productIdentifier", "zougenId", "userName", "twitterId",
                            "onesignalUserId", "vkrUserId", "vkrUserToken"}) {
      keys[key] = "remove_ad";
    }
    // With the right admin secret, a refusal by /adminUsers has to come from the player's
    // credentials.
    keys["secret"] = server.options.secrets.admin;
    // A new call that needs a player's token has to be added here by hand, or the token tests pass
    // without trying it.
    const std::map<std::string, std::vector<std::string>> endpoints{
        {"GET",
         {"/login_sessions", "/coinPassbook", "/userPresents", "/vkrCards", "/notificationSettings",
          "/kizunaEventRecords", "/ranking", "/rankingRewards", "/achievementHistories", "/vips"}},
        {"POST",
         {"/login", "/adminUsers", "/handover", "/gameData", "/productPurchases",
          "/twitterConnections", "/vkrConnections", "/vkrCoinTransfers", "/profile",
          "/onesignalUserIds", "/notificationSettings", "/friendPoints", "/achievementHistories"}}};
    std::vector<std::string> answered;
    for (const auto& [method, paths] : endpoints) {
      for (const std::string& path : paths) {
        // A success and a refusal with some other code both count as not refused, so an empty
        // result means that each call gave exactly `errorCode`.
        if (ask(method, path, keys).errorCode() != errorCode) {
          answered.push_back(path);
        }
      }
    }
    return answered;
  }

  /// What the device "next" sends to restore the save handed over as "moving_on".
  Query restoringOnNext() {
    // The code is read from user() at this moment, so call this only after createHandoverCode has
    // settled, and keep the result if the same request is to be sent again later.
    return {{"handoverId", "moving_on"},
            {"handoverCode", user().handoverCode()},
            {"deviceId", "next"},
            {"appVer", "1.00"}};
  }

  /// Every text of the server's database that holds `secret`.
  std::vector<std::string> storedCopies(const std::string& secret) {
    // The result has one entry for each column that holds the text, however often it occurs there.
    // Tests therefore use its size to count the stored copies.
    std::vector<std::string> found;
    // The table names come from SQLite's own schema, so a table added later is searched without a
    // change here.
    for (const SqlRow& table : server.sql("SELECT name FROM sqlite_master WHERE type = 'table'")) {
      for (const SqlRow& row : server.sql("SELECT * FROM " + table.text(0))) {
        for (const auto& column : row.columns) {
          // A NULL column has no text and is skipped.
          if (column && column->find(secret) != std::string::npos) {
            found.push_back(table.text(0) + ": " + *column);
          }
        }
      }
    }
    return found;
  }
};

TEST_F(ServerTest, AWrongOrMissingTokenGetsNothing) {
  logIn();
  EXPECT_THAT(notRefused({{"userId", user().id()}}, "invalid-token"), testing::IsEmpty());
  EXPECT_THAT(notRefused({{"userId", user().id()}, {"userToken", "wrong"}}, "invalid-token"),
              testing::IsEmpty());
  // The token is the right one here, so the id alone must cause the refusal. An id "1" becomes
  // "1.0", which is equal as a number but is not the id as it was given out.
  Query unlikeAnId = user().authorize();
  unlikeAnId["userId"] += ".0";
  EXPECT_THAT(notRefused(unlikeAnId, "invalid-token"), testing::IsEmpty());
}

TEST_F(ServerTest, ACodeHandsTheAccountOverOnceAndTheOldTokenIsRefusedEverywhere) {
  logIn();
  const Query old = user().authorize();
  // Each id is tried on the same account. Too short, too long, not ASCII and with a space are
  // refused in turn, while digits at the front are fine.
  for (const auto& [id, code] : {std::pair{"mov", "invalid-handover-id"},
                                 {"moving_on_to_a_new", "invalid-handover-id"},
                                 {"引き継ぎ", "invalid-handover-id"},
                                 {"moving on", "invalid-handover-id"},
                                 {"2024_new", "ok"}}) {
    user().createHandoverCode(scope, id, noted());
    EXPECT_EQ(settled(), code) << id;
  }
  // The loop's last round already made a code for "2024_new", so this is a second handover for the
  // same account, and it is the one restored below.
  user().createHandoverCode(scope, "moving_on", noted());
  ASSERT_EQ(settled(), "ok");
  const Query restoring = restoringOnNext();
  const JsonReader handed = ask("GET", "/handover", restoring).json()["gameData"]["user"];
  EXPECT_EQ(handed["id"].text(), user().id());
  EXPECT_NE(handed["token"].text(""), old.at("userToken"));
  // The id and the code are right, but the restore above was given to "next", so another device is
  // told the same as for an unknown code.
  Query elsewhere = restoring;
  elsewhere["deviceId"] = "another";
  EXPECT_EQ(ask("GET", "/handover", elsewhere).errorCode(), "not-found-by-code");

  // This runs before "next" has used its new token: handing the save out is enough to shut the old
  // device out. The code differs from "invalid-token", so the old device can be told that the
  // account has moved.
  EXPECT_THAT(notRefused(old, "old-device-id"), testing::IsEmpty());
  const Query next{{"userId", user().id()},
                   {"userToken", handed["token"].text()},
                   {"deviceId", "next"},
                   {"appVer", "1.00"}};
  // The login is the first use of the new token and ends the handover. The same restoring request,
  // answered before, finds no code afterwards.
  const JsonReader login = ask("POST", "/login", next).json();
  EXPECT_EQ(login["user"]["id"].text(), user().id());
  EXPECT_FALSE(login["user"]["handoverCode"].exists()) << "the code was used up";
  EXPECT_EQ(ask("GET", "/handover", restoring).errorCode(), "not-found-by-code");
}

TEST_F(ServerTest, ARestoreWhoseReplyWasLostIsGivenAgainToItsDeviceUntilItsTokenIsUsed) {
  logIn();
  const Query old = user().authorize({{"deviceId", system.device.deviceId}, {"appVer", "1.00"}});
  user().createHandoverCode(scope, "moving_on", noted());
  ASSERT_EQ(settled(), "ok");
  const Query restoring = restoringOnNext();
  // Takes the token out of the save and returns it apart, because two restores must give equal
  // saves but different tokens.
  const auto restored = [&](const Query& keys) {
    Json save = ask("GET", "/handover", keys).json()["gameData"].raw();
    const std::string token = save["user"].value("token", "");
    save["user"].erase("token");
    return std::pair(save, token);
  };
  // The first answer plays the lost reply: its token is not used for any request. The second is
  // what the device gets when it asks again.
  const auto [lost, lostToken] = restored(restoring);
  const auto [again, token] = restored(restoring);
  EXPECT_EQ(again, lost);
  // Without this, two empty answers would also pass as equal.
  EXPECT_TRUE(again["user"].contains("freeLife"));
  EXPECT_NE(token, lostToken);
  // The old device is refused even though no token of the new one has been used yet.
  EXPECT_EQ(ask("POST", "/login", old).errorCode(), "old-device-id") << "while the move is open";

  Query wrong = restoring;
  wrong["handoverCode"] = "c0ffee15c0de";
  Query elsewhere = restoring;
  elsewhere["deviceId"] = "another";
  // One request has the wrong code from the right device, the other the right code from the wrong
  // device. Both get the same answer, which doesn't tell which part was wrong.
  for (const Query& keys : {wrong, elsewhere}) {
    EXPECT_EQ(ask("GET", "/handover", keys).errorCode(), "not-found-by-code")
        << keys.at("deviceId");
  }

  const Query next{
      {"userId", user().id()}, {"userToken", token}, {"deviceId", "next"}, {"appVer", "1.00"}};
  // Any accepted call with the new token closes the move, not just a login. From here the restore
  // can't be repeated and the server no longer holds the save, so the order of these checks
  // matters.
  EXPECT_TRUE(ask("GET", "/login_sessions", next).isOk());
  EXPECT_EQ(ask("GET", "/handover", restoring).errorCode(), "not-found-by-code");
  EXPECT_THAT(storedCopies("\"freeLife\""), testing::IsEmpty()) << "the server's copy is gone";
  EXPECT_TRUE(ask("POST", "/login", next).isOk());
  EXPECT_EQ(ask("POST", "/login", old).errorCode(), "old-device-id");
}

TEST_F(ServerTest, CodesAndUploadedTokensAreNotStoredInTheClear) {
  logIn();
  const std::string token = user().authorize().at("userToken");
  user().createHandoverCode(scope, "moving_on", noted());
  ASSERT_EQ(settled(), "ok");
  const std::string code = user().handoverCode();
  // The uploaded save has to be stored before the search, since the test also asks whether the
  // token is kept inside it.
  user().uploadGameData();
  settle();
  EXPECT_THAT(storedCopies(code), testing::IsEmpty());
  EXPECT_THAT(storedCopies(token), testing::IsEmpty());
  // Finding the save once shows that the upload did arrive, so the two empty searches above are
  // not empty for want of data.
  EXPECT_THAT(storedCopies("\"freeLife\":10"), testing::SizeIs(1)) << "the save itself is kept";

  // No plain copy of the code was found in the database, yet after a restart and a login the
  // player still sees the same one.
  restart();
  logIn();
  EXPECT_EQ(user().handoverCode(), code) << "its owner is shown the code again";
}

TEST_F(ServerTest, NoReportOrFormKeepsATokenOrAnyOtherSecret) {
  logIn();
  // The values are distinct texts that can be searched for, under key names of varied spelling and
  // case, such as "PASS", "oAuth" and "cardPin". Only secrets belong here besides the userId that
  // authorize() adds, because the loop at the end expects each other value to be gone.
  const Query secrets = user().authorize({{"handoverCode", "c0ffee15c0de"},
                                          {"secret", "s3cretOfTheAdmin"},
                                          {"key", "keyOfTheTracker"},
                                          {"vkrUserToken", "t0kenOfTheMaker"},
                                          {"password", "passw0rdOfAPlayer"},
                                          {"requestSignature", "s1gnedByTheMaker"},
                                          {"PASS", "an0therPass"},
                                          {"adminPwd", "pwdOfTheAdmin"},
                                          {"cardPin", "9876543210"},
                                          {"oAuth", "bearerOfTheNetwork"},
                                          {"Session", "sessi0nOfAPlayer"}});
  for (const char* path : {"/cgame/kv/error_reports.php", "/forms/contact"}) {
    Query sent = secrets;
    // The harmless texts are added to a copy, so that `secrets` stays the list of what must not be
    // found.
    sent.merge(Query{{"message", "a report"}, {"body", "a letter"}});
    ask("POST", path, sent);
  }
  ASSERT_EQ(server.sql("SELECT * FROM error_reports").size(), 1);
  ASSERT_EQ(server.sql("SELECT * FROM form_entries").size(), 1);
  // One copy is in the error report and one in the form entry.
  EXPECT_THAT(storedCopies(R"("body":"a letter")"), testing::SizeIs(2)) << "the rest is kept";
  std::string file;
  // Reads the raw bytes of each file in the data folder, which also covers what a query would not
  // show, such as text left behind in a page or a journal.
  for (const auto& entry : std::filesystem::directory_iterator(server.options.dataDir)) {
    file += readFile(entry.path()).value_or("");
  }
  // If the writes had not reached these files, the checks below would pass without proving
  // anything.
  ASSERT_THAT(file, testing::HasSubstr("a letter")) << "what is written reaches the file";
  for (const auto& [key, secret] : secrets) {
    // The id is not a secret and may be stored.
    if (key != "userId") {
      EXPECT_THAT(file, testing::Not(testing::HasSubstr(secret))) << key;
    }
  }
}

TEST_F(ServerTest, NoAccountsTokenIsKeptUnderAnotherNameOrInsideAText) {
  logIn();
  const std::string mine = user().authorize().at("userToken");
  // Makes a second account directly, without the game's client, so that there is a valid token
  // that does not belong to the sender.
  const std::string theirs = ask("POST", "/users", {{"deviceId", "another"}, {"appVer", "1.00"}})
                                 .json()["user"]["token"]
                                 .text();
  // Also stops the test if the second account's token came back empty, since every text contains
  // an empty one.
  ASSERT_EQ(theirs.size(), mine.size());
  std::string upper = theirs;
  std::ranges::transform(upper, upper.begin(), [](char c) { return std::toupper(c); });
  // Here the key names give no hint, so the tokens have to be recognised by their value: alone,
  // inside other text, in capitals, as a key's name, and side by side.
  const Query sent = user().authorize({{"userToken2", theirs},
                                       {"tok", mine},
                                       {"session_", theirs},
                                       {"x", "abc" + mine + "def"},
                                       {mine, "a key"},
                                       {"shouted", upper},
                                       {"message", "mine: " + mine + "\ntheirs:" + theirs + "."},
                                       {"body", "(" + theirs + ")" + mine}});
  // The last path carries a token in the form's name, which is stored too.
  for (const std::string& path : {std::string("/cgame/kv/error_reports.php"),
                                  std::string("/forms/contact"), "/forms/" + theirs}) {
    EXPECT_TRUE(ask("POST", path, sent).isOk()) << path;
  }
  ASSERT_EQ(server.sql("SELECT * FROM error_reports").size(), 1);
  ASSERT_EQ(server.sql("SELECT * FROM form_entries").size(), 2);
  for (const std::string& token : {mine, theirs, upper}) {
    EXPECT_THAT(storedCopies(token), testing::IsEmpty());
  }
  // Three copies are one error report and two form entries. Only the token is replaced, and the
  // letters touching it stay.
  EXPECT_THAT(storedCopies(R"("x":"abc[token]def")"), testing::SizeIs(3)) << "the rest is kept";
  // The line break was sent as \n and is stored as \r\n. Only one column matches, because JSON
  // text can't hold a bare line break inside a string and writes it as an escape.
  EXPECT_THAT(storedCopies("mine: [token]\r\ntheirs:[token]."), testing::SizeIs(1));
  // Two tokens with only a bracket between them are replaced one by one.
  EXPECT_THAT(storedCopies(R"("body":"([token])[token]")"), testing::SizeIs(3));
  EXPECT_THAT(storedCopies(R"("userToken2":"[token]")"), testing::SizeIs(3));
  std::string file;
  for (const auto& entry : std::filesystem::directory_iterator(server.options.dataDir)) {
    file += readFile(entry.path()).value_or("");
  }
  EXPECT_EQ(file.find(mine), file.npos);
  EXPECT_EQ(file.find(theirs), file.npos);
}

TEST_F(ServerTest, AFileOfAnEarlierVersionHasItsSecretsHidden) {
  const Path folder = dir.path() / "earlier";
  // Writes a database in which the token's digest is in its own column while the code and the
  // token inside the save are still plain. The Sqlite object is a temporary that ends with this
  // statement, before the server opens the same file. In the format string a doubled brace gives
  // one brace, and the lone '{}' takes the digest.
  Sqlite(folder / "server.db")
      .runScript(fmt::format(
          R"(CREATE TABLE users (id INTEGER PRIMARY KEY AUTOINCREMENT, token_digest, device_id,
               model, app_ver, logged_in_at, is_admin DEFAULT 0, name, icon_chara_id, twitter_id,
               push_id, handover_id UNIQUE, handover_code, game_data);
             INSERT INTO users (token_digest, device_id, handover_id, handover_code, game_data)
               VALUES ('{}', 'old', 'earlier', 'c0ffee15c0de',
                       '{{"user": {{"id": 1, "token": "t0ken0fe4rlier"}}, "wallet": {{}}}}'))",
          sha256("t0ken0fe4rlier")));
  // Opening the old file is all it takes: the stored rows are read straight afterwards, before any
  // request.
  LocalServer earlier(clock, {.dataDir = folder});
  const std::vector<SqlRow> stored = [&] {
    std::vector<SqlRow> rows;
    earlier.withDatabase([&](Sqlite& db) { rows = db.rows("SELECT * FROM users"); });
    return rows;
  }();
  // All columns are searched, not just game_data, so the token may not have been moved to another
  // one either.
  for (const auto& column : stored.at(0).columns) {
    EXPECT_THAT(column.value_or(""), testing::Not(testing::HasSubstr("t0ken0fe4rlier")));
  }

  // The id is 1 because this is the first row of the table. The old token must still be accepted,
  // since its digest was kept.
  const Query owner{
      {"userId", "1"}, {"userToken", "t0ken0fe4rlier"}, {"deviceId", "old"}, {"appVer", "1.00"}};
  // The full address sends the request to `earlier` and not to the fixture's own server. The owner
  // still gets the code, although the next check finds the plain column empty.
  EXPECT_EQ(ask("POST", earlier.url() + "/login", owner).json()["user"]["handoverCode"].text(""),
            "c0ffee15c0de");
  earlier.withDatabase([&](Sqlite& db) {
    EXPECT_FALSE(db.row("SELECT 1 FROM users WHERE handover_code IS NOT NULL"));
  });
  // The hidden code still restores the save on a new device. The empty wallet must come back as a
  // record, and the token must be a new one.
  const JsonReader save =
      ask("GET", earlier.url() + "/handover",
          {{"handoverId", "earlier"}, {"handoverCode", "c0ffee15c0de"}, {"deviceId", "new"}})
          .json()["gameData"];
  EXPECT_TRUE(save["wallet"].isRecord());
  EXPECT_NE(save["user"]["token"].text(""), "t0ken0fe4rlier");
}

TEST_F(ServerTest, TransfersAtOnceMoveTheCoinsOnceAndATransferOfNothingLeavesNoRecord) {
  logIn();
  const std::string page = ask("POST", "/vkrAccounts").response;
  // The page shows the account's token after "Token=": the search gives the position of the "T", 6
  // skips those characters, and the next 40 are the token.
  const Query account = user().authorize(
      {{"vkrUserId", "1"}, {"vkrUserToken", page.substr(page.find("Token=") + 6, 40)}});
  ASSERT_TRUE(ask("POST", "/vkrConnections", account).isOk());
  int moved = 0;
  // The requests are all sent before settle() is called, so they overlap. Waiting inside the loop
  // would only test transfers one after another.
  for (int transfer = 0; transfer < 20; ++transfer) {
    network.tryPost(scope, "/vkrCoinTransfers", account, [&](const Reply& reply) {
      const JsonReader json = reply.json();
      // A reply without these fields counts as 0, so refused or empty transfers don't change the
      // sum.
      moved += json["freeCoins"].integer(0) + json["paidCoins"].integer(0);
    });
  }
  settle();
  // If each of the 20 transfers had moved the coins, the sum would be 6000.
  EXPECT_EQ(moved, 300);
  EXPECT_EQ(ask("GET", "/coinPassbook", user().authorize())
                .json()["coinPassbook"]["records"]
                .items()
                .size(),
            2)
      << "the welcome and one transfer";
}

TEST_F(ServerTest, BadRequestsAreRefusedWithACode) {
  logIn();
  EXPECT_EQ(ask("GET", "/nothing").errorCode(), "not-found");
  EXPECT_EQ(ask("POST", "/users").errorCode(), "bad-request");
  // The text is valid JSON but a list, not a record of settings.
  EXPECT_EQ(ask("POST", "/notificationSettings", user().authorize({{"settingJson", "[7]"}})).status,
            400);
  EXPECT_EQ(ask("POST", "/adminUsers", user().authorize({{"secret", ""}})).status, 403);
  // In turn: a name that is no part of a save but is a table of SQLite, a part that is not a
  // record, a save without its user, and a list in place of a save.
  for (const char* save : {R"({"user": {}, "sqlite_master": {}})", R"({"user": {}, "wallet": 7})",
                           R"({"wallet": {}})", "[]"}) {
    const Query upload{{"gameData", save}, {"deviceId", system.device.deviceId}};
    EXPECT_EQ(ask("POST", "/gameData", user().authorize(upload)).status, 400)
        << save << ": a save that the game would not restore";
  }
  // 9 << 20 is 9,437,184 bytes. No credentials are sent, and the size is what gets reported.
  EXPECT_EQ(ask("POST", "/gameData", {{"gameData", std::string(9 << 20, 'x')}}).status, 413);
  // ask() would turn this method into a POST, so the request is built by hand.
  network.tryRequest(scope,
                     {.method = "PATCH", .url = "/users", .headers = {{"Content-Length", "0"}}},
                     [this](const Reply& reply) { result = reply.errorCode(); });
  EXPECT_EQ(settled(), "bad-request");
  // The one row is the player who logged in: neither the incomplete nor the PATCH request to
  // /users made another.
  EXPECT_EQ(server.sql("SELECT * FROM users").size(), 1);
}

TEST_F(ServerTest, WhatIsNotTextIsRefusedAtTheDoor) {
  logIn();
  // Copies whole rows, so the comparison at the end notices a change in any column, not just in
  // those that were sent.
  const auto users = [&] {
    std::vector<std::vector<std::optional<std::string>>> rows;
    for (const SqlRow& row : server.sql("SELECT * FROM users")) {
      rows.push_back(row.columns);
    }
    return rows;
  };
  const auto before = users();
  const std::map<std::string, std::string> pathOfKey{{"userName", "/profile"},
                                                     {"deviceId", "/login"},
                                                     {"model", "/login"},
                                                     {"onesignalUserId", "/onesignalUserIds"},
                                                     {"twitterId", "/twitterConnections"},
                                                     {"message", "/cgame/kv/error_reports.php"},
                                                     {"body", "/forms/contact"}};
  // The length is given because a string built from the bare literal would end at the zero byte
  // and hold only "a".
  const std::string nul("a\0b", 3);
  for (const auto& [key, path] : pathOfKey) {
    // Messages and letters may have several lines, so for them a vertical tab takes the place of
    // the line break as the bad text.
    const bool isLined = key == "message" || key == "body";
    // The first, third and fourth are not valid UTF-8: bytes that can't occur in it, an overlong
    // form of "/", and half of a surrogate pair. The others are control characters, of which
    // "\xC2\x85" is U+0085, a valid two-byte sequence that is refused all the same.
    for (const std::string& bad :
         {std::string("\xFF\xFE"), nul, std::string("\xC0\xAF"), std::string("\xED\xA0\x80"),
          std::string("a\x1B[2J"), std::string("\x7F"), std::string("a\xC2\x85"),
          std::string(isLined ? "\x0B" : "a\nb")}) {
      // The pair under test comes first so that a default with the same key, such as "message",
      // does not take its place. The defaults keep a call from being refused for something absent.
      const Reply reply = ask("POST", path,
                              user().authorize({{key, bad},
                                                {"message", "m"},
                                                {"body", "b"},
                                                {"deviceId", system.device.deviceId},
                                                {"appVer", "1.00"}}));
      EXPECT_EQ(reply.status, 400) << key << " " << testing::PrintToString(bad);
      EXPECT_EQ(reply.errorCode(), "invalid-text") << key << " " << testing::PrintToString(bad);
    }
  }
  EXPECT_EQ(ask("POST", "/forms/contact", {{"body", "b"}, {"\xFF", "x"}}).errorCode(),
            "invalid-text")
      << "a key's name is text too";
  EXPECT_EQ(ask("POST", "/forms/%00%FF", {{"body", "b"}}).errorCode(), "invalid-text")
      << "so is the name of a form";
  // The JSON itself is plain ASCII here. The control characters only appear once its escapes are
  // read, so checking the raw body would not find them.
  for (const char* notification :
       {R"("contents": {"en": "a\u0000b"}, "include_player_ids": ["p"])",
        R"("contents": {"en": "a\u001b[2J"}, "include_player_ids": ["p"])",
        R"("contents": {"en": "m"}, "include_player_ids": ["p\u0000"])"}) {
    network.tryRequest(
        scope,
        {.method = "POST",
         .url = "/push/api/v1/notifications",
         .headers = {{"Authorization", "Basic " + server.options.secrets.pushKey},
                     {"Content-Type", "application/json"}},
         .body =
             fmt::format(R"({{{}, "send_after": "2024-06-10 12:00:00 GMT+0900"}})", notification)},
        [this](const Reply& reply) { result = reply.errorCode(); });
    EXPECT_EQ(settled(), "invalid-text") << notification;
  }
  // A refusal must come before anything is written, so the tables are still empty and the user's
  // row is unchanged.
  EXPECT_TRUE(server.sql("SELECT * FROM push_notifications").empty());
  EXPECT_EQ(users(), before);
  EXPECT_TRUE(server.sql("SELECT * FROM error_reports").empty());
  EXPECT_TRUE(server.sql("SELECT * FROM form_entries").empty());

  // Tabs and line breaks are allowed in a letter, unlike the other control characters.
  EXPECT_TRUE(ask("POST", "/forms/contact", {{"body", "一行目\r\n\t二行目"}}).isOk())
      << "a letter has lines";
  EXPECT_TRUE(ask("POST", "/profile", user().authorize({{"userName", "星見 ☆彡"}})).isOk());
  EXPECT_EQ(server.sql("SELECT name FROM users").at(0).text(0), "星見 ☆彡");
}

TEST_F(ServerTest, ANameThatIsNotWhatItShowsIsRefusedAtTheDoor) {
  logIn();
  const auto named = [&](const std::string& name) {
    return ask("POST", "/profile", user().authorize({{"userName", name}}));
  };
  // A combining mark takes more than one byte in UTF-8, so std::string's count-and-character
  // constructor can't repeat it.
  const auto repeated = [](std::string_view text, int times) {
    std::string repeats;
    for (int i = 0; i < times; ++i) {
      repeats += text;
    }
    return repeats;
  };
  // Sets a known name, so that the check after the loop can show that no refused name replaced it.
  ASSERT_TRUE(named("最初の名前").isOk());
  // "invalid-text" is for characters that are not allowed even beside visible ones, and for too
  // many marks; "invalid-user-name" is for a name in which nothing shows. Five marks on one
  // character are refused, and a zero-width space between them does not start the count again: two
  // before it and three after it still make five.
  for (const auto& [name, errorCode] : std::vector<std::pair<std::string, std::string>>{
           {"abc\u202E"
            "cba",
            "invalid-text"},                    // right-to-left override
           {"a\u200Fb", "invalid-text"},        // right-to-left mark
           {"a\u2067b\u2069", "invalid-text"},  // an isolate
           {"a\u061Cb", "invalid-text"},        // the Arabic letter mark
           {"a\u2028b", "invalid-text"},
           {"a\u2029b", "invalid-text"},
           {"\uFEFF名前", "invalid-text"},
           {"a\uFFFF", "invalid-text"},
           {"a\uFFFE", "invalid-text"},
           {"a\uFDD0", "invalid-text"},
           {"a\uFDEF", "invalid-text"},
           {"a\U0001FFFE", "invalid-text"},
           {"a\U0010FFFF", "invalid-text"},
           {"a\uE000", "invalid-text"},
           {"a\U000F0000", "invalid-text"},
           {"a\U0010FFFD", "invalid-text"},
           {"\u3000\u3000", "invalid-user-name"},
           {" \u00A0\u2003\u3000\u205F ", "invalid-user-name"},
           {"", "invalid-user-name"},
           // Nothing that shows: fillers, blanks and marks without a character to carry them.
           {"\u200B", "invalid-user-name"},
           {"\u3164\u3164", "invalid-user-name"},  // the Hangul filler
           {"\u115F\u1160\uFFA0", "invalid-user-name"},
           {"\u2800\u2800\u2800", "invalid-user-name"},  // braille without dots
           {"\u00AD\u034F\u2060\u200D", "invalid-user-name"},
           {"\U00013430\U0001343F", "invalid-user-name"},  // hieroglyph format controls
           {"\uFE0F\U000E0041\U000E007F", "invalid-user-name"},
           {"\u0301\u0308\u0301", "invalid-user-name"},
           {"\u3099", "invalid-user-name"},
           {"\u20E3\u20DD", "invalid-user-name"},  // enclosing marks
           {" \u200B\u3000\u3164 ", "invalid-user-name"},
           // A character under a stack of marks covers the ranking's rows around it.
           {"a" + repeated("\u0301", 19), "invalid-text"},
           {"名\u0300\u0301\u0302\u0303\u0304", "invalid-text"},
           {"\u0E01\u0E48\u0E49\u0E4A\u0E4B\u0E4C", "invalid-text"},  // Thai tone marks
           {"a\u0301\u0302\u200B\u0303\u0304\u0305", "invalid-text"},
       }) {
    const Reply reply = named(name);
    EXPECT_EQ(reply.status, 400) << testing::PrintToString(name);
    EXPECT_EQ(reply.errorCode(), errorCode) << testing::PrintToString(name);
  }
  EXPECT_EQ(server.sql("SELECT name FROM users").at(0).text(0), "最初の名前");

  // Each pair is the name sent and the name stored. Joiners and variation selectors, refused above
  // when alone, are fine beside something visible, and four marks on one character still pass.
  // Wide spaces are cut at the ends but kept inside, a leading braille blank stays, and marks
  // written apart are not merged with their letter.
  for (const auto& [name, stored] : std::vector<std::pair<std::string, std::string>>{
           {"👩\u200D💻", "👩\u200D💻"},  // joined into one picture
           {"👨\u200D👩\u200D👧\u200D👦", "👨\u200D👩\u200D👧\u200D👦"},
           {"❤\uFE0F", "❤\uFE0F"},  // shown as a picture
           {"👍🏽", "👍🏽"},
           {"🇯🇵", "🇯🇵"},
           {"\u3000山田　花子\u3000", "山田　花子"},
           {"ｶﾀｶﾅ・ひらがな・漢字々〆ヶ", "ｶﾀｶﾅ・ひらがな・漢字々〆ヶ"},
           {"𠮷野家", "𠮷野家"},
           {"葛\U000E0100城", "葛\U000E0100城"},  // a chosen form of a kanji
           {"ゔぁ〜ー", "ゔぁ〜ー"},
           {"か\u3099ら\u3099す", "か\u3099ら\u3099す"},  // a voiced mark apart
           {"E\u0301milie Vie\u0323\u0302t", "E\u0301milie Vie\u0323\u0302t"},
           {"1\uFE0F\u20E3", "1\uFE0F\u20E3"},  // a keycap
           {"🏳\uFE0F\u200D🌈", "🏳\uFE0F\u200D🌈"},
           {"🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F",
            "🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F"},  // a tag flag
           {"a\u0301\u0302\u0303\u0304b", "a\u0301\u0302\u0303\u0304b"},
           {"\u2800名", "\u2800名"},
       }) {
    EXPECT_TRUE(named(name).isOk()) << name;
    EXPECT_EQ(server.sql("SELECT name FROM users").at(0).text(0), stored);
  }
}

TEST_F(ServerTest, WhatAnybodyMaySendIsBounded) {
  // One byte over the limit, the smallest size that has to be refused.
  const std::string tooLong(server::Request::MAX_TEXT_BYTES + 1, 'x');
  for (const char* path : {"/forms/contact", "/cgame/kv/error_reports.php", "/actionLogs"}) {
    // The same keys go to all three paths. The action is wrapped as a JSON list, so that its
    // length and not its form is what is wrong.
    const Query keys{{"message", tooLong}, {"action", "[\"" + tooLong + "\"]"}, {"body", "x"}};
    EXPECT_EQ(ask("POST", path, keys).status, 413) << path;
  }
  // One more than the log keeps. Entry 0 is dropped to make room for entry 1000, so the oldest
  // left is 1. It is stored without the space that was sent after the colon.
  for (int i = 0; i < 1001; ++i) {
    ask("POST", "/actionLogs", {{"action", fmt::format("{{\"draw\": {}}}", i)}});
  }
  const std::vector<SqlRow> logs = server.sql("SELECT action FROM action_logs");
  ASSERT_EQ(logs.size(), 1000);
  EXPECT_EQ(logs.front().text(0), R"({"draw":1})");
}

TEST_F(ServerTest, APageEscapesWhatItIsGiven) {
  // The body tries to close the text field and to name another value. The angle brackets must come
  // out as character codes, and {{app}} must stay as typed although a value for "app" is given:
  // what is filled in is not filled in again.
  const std::string html =
      ask("GET", "/pages/contact", {{"body", "</textarea><script>{{app}}"}, {"app", "zq"}})
          .response;
  EXPECT_THAT(html, testing::HasSubstr("&#60;/textarea&#62;&#60;script&#62;{{app}}"));
  EXPECT_TRUE(ask("POST", "/forms/contact", {{"body", "help"}}).isOk());
  EXPECT_THAT(server.sql("SELECT fields FROM form_entries").at(0).text(0),
              testing::HasSubstr("help"));
}

TEST_F(ServerTest, NoFileOutsideThePatchesIsServed) {
  // The folder of the published file is where the link has to be, so that its own address looks
  // like that of any other served file.
  const Path folder = server.publish("init", "json/a.json", "1").parent_path();
  // The link stands inside the served folder but leads to a file elsewhere, so checking the
  // address alone would not reveal it.
  std::filesystem::create_symlink(dir.write("secret", "x"), folder / "link");
  EXPECT_EQ(ask("GET", settings.resUrlBase + "/json/a.json").response, "1");
  network.defaultKeyValues.clear();
  // The folder holds two entries, the file and the link, but only the file is listed.
  EXPECT_EQ(ask("GET", settings.resUrlBase + "/filelist.php?patchVer=init").json().items().size(),
            1);
  // The version names a folder, so ".." would mean the one above.
  EXPECT_EQ(ask("GET", settings.resUrlBase + "/filelist.php?patchVer=..").status, 404);
  // %2E is a dot and %2F a slash, so the last path reads /json/../../../server.db once decoded. A
  // check made before the decoding would miss it.
  for (const char* path :
       {"/json/link", "/%2E%2E/server.db", "/json/%2E%2E%2F%2E%2E%2F%2E%2E%2Fserver.db"}) {
    EXPECT_EQ(ask("GET", settings.resUrlBase + path).status, 404) << path;
  }
}

}  // namespace
}  // namespace zq
