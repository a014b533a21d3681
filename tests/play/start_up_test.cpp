// From an empty data folder to the first scene, and what goes on behind the scenes from then on.
#include <nlohmann/json.hpp>

#include "model/game_progress.hpp"
#include "model/user.hpp"
#include "model/wallet.hpp"
#include "platform/widget/text_field.hpp"
#include "support/driver.hpp"
#include "view/modal.hpp"

namespace zq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The constructor writes settings without launching, so a test can still replace them, the initial
// scene for example, before its own launch. Idle ads are off so that they do not come up during
// the long waits below.
struct StartUp : Play {
  StartUp() {
    configure("__initialScene", R"({"name": "scene.empty"})");
    configure("__isIdleAdsEnabled", "false");
  }
  void start() { startAt("scene.empty"); }
  User& user() { return player().user(); }
  // The throw comes from a zero-delay callback in the game's scope, so it goes through the game's
  // own error handling and not through the test body. The wait lets the callback run, and the
  // message must then stand in the log as a warning.
  void throwInACallback(const std::string& message) {
    game().scope.after(0ms, [message] { fail(message); });
    wait(1s);
    EXPECT_TRUE(logged.takeWarning(message));
  }
};

TEST_F(StartUp, AFailedDownloadIsRetriedByThePlayerAndThePatchThenHoldsOffline) {
  // The version file ends in a line break, while the login further down must send the bare
  // "1.00_002", so the game has to trim what it reads.
  server.publish("init", "patch_version.txt", "1.00_002\n");
  server.publish("init", "config/config.module", R"({"__ticketNumPerDraw": 5, "__isDebug": true})");
  server.publish("", "initial_dl.module", R"({"folders": ["db"]})");
  // One module alone is cut off. The file lists and the version still arrive, which makes this a
  // failure in the middle of the download.
  server.drop("/config.module");
  launch();
  waitFor(text("ダウンロード失敗"));
  screenshot("download_failed");
  EXPECT_EQ(logged.count("200"), 1) << "the status of the bootstrap's own module alone";
  // Ten idle seconds with the count still at 1 show that the download does not repeat itself: the
  // next attempt has to come from the retry button.
  wait(10s);
  EXPECT_EQ(server.count("/config.module"), 1);
  EXPECT_EQ(server.requests("/error_reports.php").at(0).text("message"),
            "ダウンロードに失敗しました");

  server.heal();
  // The module is now held back instead of refused, so the progress display stays up long enough
  // to be read. Two files were published under init, and with one of them outstanding the bar
  // stands at half.
  server.stall("/config.module");
  tap(text("リトライ"));
  wait(1s);
  waitFor(text("50.0%"));
  screenshot("downloading");
  server.heal();
  waitForScene("scene.empty");
  EXPECT_EQ(server.count("/filelist.php"), 3) << "a list that arrived is not asked for again";
  EXPECT_EQ(server.requests("/users").at(0).text("patchVer"), "1.00_002");

  // In the second launch no module arrives. The game has to give up waiting within the eleven
  // seconds and start from the patch it saved in the first launch.
  server.stall(".module");
  launch();
  waitForScene("scene.empty", 11s);
  EXPECT_EQ(logged.count("200"), 1) << "a module that never came is not logged";
  EXPECT_EQ(game().settings.ticketNumPerDraw, 5);
  // The same module carried both settings. The ticket count of 5 was taken over, but a patch
  // cannot switch the debug mode on.
  EXPECT_FALSE(game().settings.isDebug);
}

TEST_F(StartUp, BothFileListsFailingShowOneFailureAndSendOneReport) {
  server.answer("/filelist.php", 500, "");
  launch();
  waitFor(text("ダウンロード失敗"));
  // The second list may fail a little after the first. This second gives it time to raise another
  // dialog or report, which the counts below would then show.
  wait(1s);
  screenshot("both_lists_failed");
  EXPECT_EQ(server.count("/filelist.php"), 2);
  EXPECT_EQ(server.count("/error_reports.php"), 1);
  EXPECT_EQ(findAll(text("ダウンロード失敗")).size(), 1u);
}

TEST_F(StartUp, DraftsThatAKilledRunLeftAreRemovedAtTheNextStart) {
  const Path documents = options.device.dataDir / "documents";
  // What is removed: a draft of one of the game's own modules, named with eight hex digits before
  // ".part", at the top or in a subfolder, then whatever lies under tmp/patches, and a draft
  // directly in tmp.
  const std::vector<Path> stale{documents / "initial_dl.module.0a1b2c3d.part",
                                documents / "util/patcher/downloader.module.ffffffff.part",
                                options.device.dataDir / "tmp/patches/init/json/a.json",
                                options.device.dataDir / "tmp/ad_1.html.89abcdef.part"};
  // Each of these misses the pattern by one detail: no hex digits, a further ending after ".part",
  // a module name the game does not use, and a finished file that is no draft.
  const std::vector<Path> kept{
      documents / "initial_dl.module.part", documents / "initial_dl.module.0a1b2c3d.part.json",
      documents / "other.module.0a1b2c3d.part", options.device.dataDir / "tmp/ad_1.html"};
  for (const Path& file : stale) {
    ASSERT_TRUE(writeFile(file, "half"));
  }
  for (const Path& file : kept) {
    ASSERT_TRUE(writeFile(file, "mine"));
  }
  start();
  for (const Path& file : stale) {
    EXPECT_FALSE(isFile(file)) << file;
  }
  for (const Path& file : kept) {
    EXPECT_TRUE(isFile(file)) << file;
  }
}

TEST_F(StartUp, TheGameReadsThePatchRecordsAgainAfterTheStartAndInTheSimulator) {
  start();
  // One reading belongs to the start-up and one to the game. The log runs on across starts, so the
  // simulator's single reading below brings the count from 2 to 3.
  EXPECT_EQ(logged.count("ScriptDownloader.init 開始"), 2);
  EXPECT_EQ(logged.count("ScriptDownloader.init 終了"), 2);
  EXPECT_TRUE(logged.contains("-- ScriptDownloader --  init_spine"));

  // The simulator starts without patches: only the game reads the records.
  options.device.isSimulator = true;
  start();
  EXPECT_EQ(logged.count("ScriptDownloader.init 開始"), 3);
  // This record names a file that is not on the disk. The next start has to notice the mismatch
  // and delete the row, which leaves the table empty.
  player().db.run("INSERT INTO downloaded_files VALUES (?, ?)", {"json/gone.json", "0"});
  start();
  EXPECT_TRUE(logged.contains(
      "DBにあるけど存在しないファイルを発見したのでDBから消します  json/gone.json"));
  EXPECT_TRUE(player().db.run("SELECT file FROM downloaded_files").empty());
}

TEST_F(StartUp, TheLoginAndTheProductsComeWhenTheServerDoes) {
  server.drop();
  start();
  // Dropped requests are counted too: the first attempt and one repeat fall within these four
  // seconds. After the server is back, three more seconds are enough for the next repeat to log in
  // and fetch the products.
  wait(4s);
  EXPECT_EQ(server.count("/users"), 2);
  server.heal();
  wait(3s);
  EXPECT_EQ(user().freeLife(), 10);
  EXPECT_FALSE(user().coinPassbook.vantorProducts().empty());
}

TEST_F(StartUp, WithoutAnyAddressTheGameBringsItsOwnServer) {
  // Just the device is carried over, so the other options, the server address among them, fall
  // back to their defaults. The new subfolder makes the data folder empty again.
  options = {.device = options.device};
  options.device.dataDir /= "alone";
  start();
  const std::string id = user().id();
  // The second start reads the same folder. An equal id shows that the account was kept, and not
  // created anew along with the server.
  start();
  EXPECT_TRUE(user().isLoggedIn());
  EXPECT_EQ(user().id(), id);
  EXPECT_EQ(server.count(""), 0);
}

TEST_F(StartUp, TheFirstSceneIsGivenItsParameters) {
  configure("__initialScene", R"({"name": "scene.story", "params":
      {"partId": "part_0_story_1", "episodeId": "main", "isStartOver": true}})");
  launch();
  waitForScene("scene.story");
  EXPECT_TRUE(logged.contains("part_0_story_1"));

  // Each entry pairs a scene with something that appears on screen only if its parameters arrived.
  // Keep an overlay with a close button as the last entry, because the tap after the loop closes
  // whichever scene was launched last.
  const std::pair<const char*, Finder> firstScenes[] = {
      {R"({"name": "scene.club_room.unlock_chara", "params": {"charaIds": ["ソウマ", "レイカ"]}})",
       text("白鳥レイカ")},
      {R"({"name": "scene.reward_receive_popup", "params": {"costumeIds": ["アカリ_hair_basic"]}})",
       text("いつもの髪型")},
      {R"({"name": "scene.end_credit", "params": {"partId": "part_6_story_4"}})",
       frame("text_true")},
      {R"({"name": "scene.kizuna_questionnaire", "params": {"characterStoryId": "アカリ_1"}})",
       text("灯野アカリ「最初の謎」")},
  };
  for (const auto& [scene, sign] : firstScenes) {
    configure("__initialScene", scene);
    launch();
    // A failed wait throws. Catching it here names the scene at fault and lets the remaining ones
    // run.
    EXPECT_NO_THROW(waitFor(sign)) << scene;
  }
  // An overlay reached as a scene goes back when it closes.
  tap(frame("btn_close"));
  waitForScene("scene.home");
}

TEST_F(StartUp, TheNextDayReachedAsTheFirstSceneGoesOnToTheNextChapterWhenClosed) {
  configure("__initialScene", R"({"name": "scene.next_date", "params":
      {"episodeId": "main", "chapterId": "chapter_0", "partId": "part_0_story_2"}})");
  launch();
  waitForScene("scene.next_date");
  wait(6s);
  tap(frame("next_day_ja"));
  tap(text("閉じる"));
  waitForScene("scene.story");
  // The scene was given chapter_0 and part_0_story_2, so part_1_story_1 shows that closing it
  // moved on to the next chapter instead of repeating the part.
  EXPECT_EQ(player().gameProgress("main").lastPlayedPartId(), "part_1_story_1");
}

TEST_F(StartUp, TheSettingsNameTheDefaultFontFromTheFontFolder) {
  // The first value climbs out of the font folder and the second names no file in it; either one
  // must stop the launch. Settings are JSON text, hence the quotes inside the raw strings.
  for (const char* outside : {R"("../json/dictionary.json")", R"("missing.otf")"}) {
    configure("__fontMakinas", outside);
    EXPECT_THROW(launch(), Error) << outside;
  }
  configure("__fontMakinas", R"("system.ttc")");
  start();
  EXPECT_TRUE(user().isLoggedIn());
}

TEST_F(StartUp, EachRefusalBlocksTheGameAndEndsTheRetries) {
  // Each entry holds the server's version record, the key of the message and the label of the
  // button. An empty label stands for a refusal that offers no button to follow.
  const std::tuple<const char*, const char*, const char*> refusals[] = {
      {R"({"minPatchVer": "1.00_002"})", "パッチのバージョンが古いです", ""},
      {R"({"minAppVer": "1.01"})", "アプリのバージョンが古いです", "ストアへ"},
      {R"({"isMaintenance": true})", "メンテナンス中です", "詳細"}};
  for (int runs = 1; const auto& [versions, code, button] : refusals) {
    server.seed("versions.json", versions);
    start();
    // The back key must not dismiss the refusal, which is still expected on screen seven seconds
    // later.
    pressKey("back");
    wait(7s);
    EXPECT_EQ(findAll(text(ui().tr(code))).size(), 1) << code;
    // The count adds up over the starts, so it reads 1, 2, 3 with one request each. An unreachable
    // server would have been asked again well within the seven seconds.
    EXPECT_EQ(server.count("/users"), runs++);
    if (*button) {
      tap(text(button));
      // The list of opened addresses begins empty at each start, which is why both the second and
      // the third refusal expect 1.
      EXPECT_EQ(device().system.openedUrls.size(), 1);
    }
  }
  screenshot("maintenance");
}

TEST_F(StartUp, OnlyASuccessfulLoginNamesThePlayerToAnalyticsAndSendsThePushId) {
  configure("__onesignal", Json{{"restApiKey", server.options.secrets.pushKey}}.dump());
  start();
  // The later start uses the same account, so this one line counts both logins: 1 after the first
  // start, still 1 while the login is refused, and 2 once the server has healed.
  const std::string named = "-- Analytics --  setUserId:   " + user().id();
  EXPECT_EQ(logged.count(named), 1);
  EXPECT_EQ(server.count("/onesignalUserIds"), 1);

  server.refuse("/login", "busy");
  start();
  wait(7s);
  EXPECT_EQ(server.count("/login"), 3);
  EXPECT_EQ(logged.count(named), 1);
  EXPECT_EQ(server.count("/onesignalUserIds"), 1);
  server.heal();
  wait(3s);
  EXPECT_TRUE(user().isLoggedIn());
  EXPECT_EQ(logged.count(named), 2);
  EXPECT_EQ(server.count("/onesignalUserIds"), 2);
}

TEST_F(StartUp, AnAccountTheServerLosesMidRunAsksForARestartAndIsThenRenewedAndTold) {
  // A function and not a value, because the wording is looked up through the running game's ui()
  // and nothing has been started at this point.
  const auto notice = [&] { return text(ui().tr("セーブデータ破損の注意")); };
  start();
  EXPECT_FALSE(sees(notice())) << "a first start has lost nothing";
  const std::string lost = user().id();
  // The sum is taken before the coins are earned, so it already includes the 5. The renewed
  // account must show the same sum, which means the wallet on the device outlives the account on
  // the server.
  const int money = player().wallet().money() + 5;
  player().wallet().earn({.money = 5});
  server.sql("DELETE FROM users");
  // Coming back after an absence makes the game check its session, and that check is what finds
  // the account gone.
  stayAway(1min);
  waitFor(text("アプリを再起動"));
  screenshot("lost_session");
  // A lost account and one moved to another device both end the session, so the test makes sure
  // that the wrong explanation is not given.
  EXPECT_FALSE(sees(text("別の端末へ引き継がれました")));

  start();
  EXPECT_TRUE(user().isLoggedIn());
  EXPECT_NE(user().id(), lost);
  EXPECT_EQ(player().wallet().money(), money);
  waitFor(notice());
  screenshot("lost_account");
}

TEST_F(StartUp, ResumesDuringAnOutageShareOneSessionCheck) {
  start();
  server.drop("/login_sessions");
  for (int resume = 0; resume < 3; ++resume) {
    stayAway(10s);
    wait(300ms);
  }
  const int before = server.count("/login_sessions");
  wait(3s);
  // With a check of its own for each of the three resumes, the same three seconds would bring
  // about nine requests.
  EXPECT_EQ(server.count("/login_sessions") - before, 3) << "one check, once a second";
  server.refuse("/login_sessions", "old-device-id");
  waitFor(text("別の端末へ引き継がれました"));
  EXPECT_FALSE(user().isLoggedIn());
}

TEST_F(StartUp, AutoTapSendsEnterToTheKeyListenersPastAFocusedField) {
  View& screen = startBlank();
  int enters = 0;
  device().stage.input().keyEvent.connect(game().scope, [&enters](const KeyEvent& key) {
    // The trigger is itself an Enter, but with the command key down. Leaving such presses out
    // keeps the count to the automatic ones.
    enters += key.isPressOf("enter") && !key.isCommandDown;
  });
  const auto pressTheTrigger = [this] {
    device().scheduler.protect(
        [this] { device().stage.input().sendKey({.keyName = "enter", .isCommandDown = true}); });
  };
  pressTheTrigger();
  EXPECT_TRUE(logged.contains("自動タップ ON"));
  auto& field = screen.add<TextField>({.text = "星"});
  int submitted = 0;
  field.submitted.connect(game().scope, [&submitted](const std::string&) { ++submitted; });
  field.focus();
  // Three presses fit into this time. Had they gone to the focused field, they would have
  // submitted it, so the zero below shows that they passed it by.
  wait(360ms);
  EXPECT_EQ(enters, 3);
  EXPECT_EQ(submitted, 0);
  EXPECT_TRUE(field.hasFocus());

  field.blur();
  pressTheTrigger();
  EXPECT_TRUE(logged.contains("自動タップ OFF"));
  wait(1s);
  // The count is still 3 after a full second, so the second trigger really ended the repetition.
  EXPECT_EQ(enters, 3);
}

TEST_F(StartUp, ATouchRipplesUnlessAModalOrACoverAboveTheGameTakesIt) {
  start();
  // The side menu is there from the start, closed, and lets every touch through.
  EXPECT_EQ(ui().layers.sideMenu.children().size(), 1);
  resize({960, 720});
  const auto ripples = [this] { return findAll(frame("tap_effect")).size(); };
  tapAt(0, 0);
  EXPECT_EQ(ripples(), 1);
  // The effect clears itself within a second. Waiting for that keeps an old ripple out of the
  // counts that follow.
  wait(1s);
  EXPECT_EQ(ripples(), 0);
  // The band above the shrunken scenes at 4:3.
  tapAt(0, -330);
  EXPECT_EQ(ripples(), 0);
  ui().modal.show(game().scope, {.message = "m", .buttonLabels = {"はい"}});
  tap(text("はい"));
  EXPECT_EQ(ripples(), 0);
  wait(1s);
  tapAt(300, 0);
  EXPECT_EQ(ripples(), 1);
}

TEST_F(StartUp, LivesRefillAtFiveWhileTheGameRuns) {
  // The clock stops thirty seconds short of the refill, so the message falls well within the 61
  // seconds waited for it.
  clock.advance(4h + 59min + 30s);
  start();
  user().useLifeByAction(4);
  waitFor(text("ライフが回復しました！"), 61s);
  // Four of ten lives were used, which left 6. Finding 10 again means a refill to the full number
  // and not the return of a single life.
  EXPECT_EQ(user().freeLife(), 10);
}

TEST_F(StartUp, TheHeaderShowsTheSavedLivesAtOnceWhileTheServerIsAway) {
  startAt("scene.home");
  user().useLifeByAction(3);
  server.drop();
  startAt("scene.club_room.club_room");
  screenshot("header_offline");
  EXPECT_FALSE(user().isLoggedIn());
  // Ten lives less the three used. With the server away and no login, the number can only come
  // from what the device saved.
  EXPECT_EQ(user().getTotalLife(), 7);
  EXPECT_TRUE(sees(text("7")));
}

TEST_F(StartUp, AddressesLinkTheAccountAndMoveItsCoins) {
  start();
  std::string page;
  device().network.postRequest(game().scope, "/vkrAccounts", {},
                               [&](const Reply& reply) { page = reply.response; });
  // Lets the reply's callback run, since the next line cuts the token out of the page it stores.
  wait(0ms);
  const std::string query = "?vkrUserId=1&vkrUserToken=" + page.substr(page.find("Token=") + 6, 40);

  options.launchUrl = "zq://link/vkrConnections" + query;
  start();
  // Each pair holds the message that the previous address brings and the address to send once it
  // is up. The same link twice gives "already linked", a token with an extra 0 fails, and the
  // correct transfer then moves 300 coins.
  for (const auto& [message, next] :
       {std::pair<std::string, std::string>{"と連携しました", options.launchUrl},
        {"すでに", "zq://link/vkrCoinTransfers" + query + "0"},
        {"失敗しました", "zq://link/vkrCoinTransfers" + query},
        {"300枚", "zq://link/other"}}) {
    waitFor(text(message));
    device().system.urlReceived.emit(next);
  }
  EXPECT_EQ(user().coinPassbook.getBalance(), 1800);
  EXPECT_EQ(user().ownCards().size(), 2);
}

TEST_F(StartUp, TheFirstUnhandledErrorIsReportedAndTheGameGoesOn) {
  // A patch file that the start downloads, so that the cache button further down has something to
  // delete.
  server.publish("init", "json/extra.json", "{}");
  start();
  throwInACallback("first");
  throwInACallback("second");
  waitFor(text("ユーザーID: " + user().id()));
  screenshot("apology");
  const auto reports = server.requests("/error_reports.php");
  // Two errors were thrown but one report went out, and its text is that of the first.
  ASSERT_EQ(reports.size(), 1);
  EXPECT_THAT(reports[0].text("message"), HasSubstr("first"));
  EXPECT_EQ(reports[0].text("currentScene"), "scene.empty");
  tap(text("キャッシュ削除"));
  waitFor(text("キャッシュを削除しました。"));
  EXPECT_FALSE(isFile(device().documents / "json/extra.json"));

  // With a newer app version on the server, the dialog for the same kind of error offers the way
  // to the store.
  server.seed("versions.json", R"({"appVer": "1.01", "patchVer": ""})");
  start();
  throwInACallback("third");
  tap(text("ストアへ"));
  wait(1s);
  EXPECT_THAT(device().system.openedUrls, ElementsAre(game().settings.storeUrl()));
}

TEST_F(StartUp, ADevelopersErrorBecomesACard) {
  const server::Secrets& secrets = server.options.secrets;
  configure("__trelloSetting",
            Json{{"key", secrets.trackerKey}, {"token", secrets.trackerToken}}.dump());
  configure("__isTrelloEnabled", "true");
  configure("__isDebug", "true");
  start();
  throwInACallback("壊れた");
  tap(text("トレロを開く"));
  wait(1s);
  EXPECT_THAT(device().system.openedUrls, ElementsAre(HasSubstr("/tracker/cards/")));
  // The card carries the scene in which the error happened, so the description is read from the
  // server's table and not from the screen.
  EXPECT_THAT(server.sql("SELECT description FROM tracker_cards").at(0).text(0),
              HasSubstr("currentScene: scene.empty"));
}

}  // namespace
}  // namespace zq
