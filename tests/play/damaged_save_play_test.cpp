// What the player is told about a save that was damaged or cannot be written, and the way on.
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/sqlite.hpp"
#include "model/item_bag.hpp"
#include "model/user.hpp"
#include "model/wallet.hpp"
#include "support/driver.hpp"
#include "support/full_disk.hpp"
#include "support/not_the_owner.hpp"

namespace zq {
namespace {

// Starts, plays and quits the game over a save or server file that has been cut, overwritten,
// replaced or starved of disk room, then checks which notice appears, how often, and whose account
// the player ends up with. The usual path is a healthy start, ids and amounts copied out, quit(),
// damage to the file, and new starts. Two counts tell a kept account from a new one: rows in the
// server's users table and requests to "/users". Warnings gather in the shared log and are taken
// out by the test that provokes them. A file is changed only between quit() and the next
// startAt().
constexpr char LOST[] = "セーブデータが壊れていた";
constexpr char FULL[] = "空き容量が足りない";
constexpr char UNOPENED[] = "セーブデータを開けないため";
constexpr char SERVER_UNOPENED[] = "ゲームサーバーのデータを開けないため";

struct DamagedSavePlay : Play {
  // Runs before the test body, so the setting is in place before the first startAt().
  DamagedSavePlay() { configure("__isIdleAdsEnabled", "false"); }
  // Goes through player() on each call, so that after a restart it reads the new run's user. Tests
  // therefore copy ids into strings and do not keep this reference over a quit().
  User& user() { return player().user(); }
  // Counts accounts the server holds, where server.count("/users") counts requests. An SQL count
  // without grouping gives one row even for an empty table, so at(0) is there.
  int accounts() { return server.sql("SELECT count(*) FROM users").at(0).integer(0); }
};

// The cut save cannot be used, so the start registers a replacement account, says so once, and
// offers the handover screen as the way back. Later starts must keep that replacement quietly.
TEST_F(DamagedSavePlay, ALostAccountIsToldOnceWithTheWayBackThroughTheHandover) {
  startAt();
  const std::string lost = user().id();
  // Taken while the game runs, because the path is asked of the running player's database.
  const Path file = player().db.file();
  quit();
  // An SQLite header fills the first 100 bytes, so the cut file still begins like a database while
  // everything past byte 4096 is gone.
  std::filesystem::resize_file(file, 4096);
  startAt();
  EXPECT_TRUE(logged.takeWarning("the save cannot be used"));
  EXPECT_TRUE(logged.takeWarning("cannot be read"));
  EXPECT_TRUE(logged.takeWarning("the damaged save is kept as"));
  waitFor(text(LOST));
  // Leaves time for a second copy of the notice to turn up before they are counted.
  wait(3s);
  EXPECT_EQ(findAll(text(LOST)).size(), 1);
  screenshot("damaged_save");
  EXPECT_TRUE(user().isLoggedIn());
  const std::string renewed = user().id();
  EXPECT_NE(renewed, lost);
  tap(text(ui().tr("引き継ぎ")));
  waitForScene("scene.handover");
  waitFor(text(ui().tr("引き継ぎコード入力")));

  // Money earned just before each restart has to be there after it, which shows that the
  // replacement save is really written and read, not only held in memory.
  for (int run = 0; run < 2; ++run) {
    player().wallet().earn({.money = 10});
    const int money = player().wallet().money();
    startAt();
    wait(3s);
    EXPECT_FALSE(sees(text(LOST)));
    EXPECT_EQ(user().id(), renewed);
    EXPECT_EQ(player().wallet().money(), money);
  }
  // One account from the first start and one that replaced it; the two starts in the loop added
  // none.
  EXPECT_EQ(accounts(), 2);
}

// Closing the notice is what ends it, not showing it. Each damage goes through three starts: told,
// told again because nobody closed it, then silent after the tap.
TEST_F(DamagedSavePlay, ALostAccountIsToldAgainUntilThePlayerHasClosedTheNotice) {
  const std::vector<std::pair<std::string, std::function<void(const Path&)>>> damages{
      {"cut", [](const Path& file) { std::filesystem::resize_file(file, 4096); }},
      {"emptied", [](const Path& file) { std::filesystem::resize_file(file, 0); }},
      {"token",
       [](const Path& file) {
         Sqlite db(file);
         // Here the database stays well formed and only a field inside the user's JSON is changed,
         // so the loss has to be noticed from the content and not from SQLite.
         Json user = Json::parse(db.row("SELECT data FROM user")->text(0));
         user["token"] = "";
         db.run("UPDATE user SET data = ?", encodeJson(user));
       }},
  };
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    startAt();
    // Counted after the start, because that start registers an account itself once the folder has
    // been emptied by the round before.
    const int before = accounts();
    const Path file = player().db.file();
    quit();
    damage(file);
    startAt();
    // The list covers all three damages together, so the result is not checked.
    logged.takeWarnings({"the save cannot be used", "cannot be read", "the damaged save is kept as",
                         "the token is not a text"});
    waitFor(text(LOST));
    // Quit before the notice was read: the next start tells it again, with no other account.
    startAt();
    EXPECT_FALSE(logged.takeWarning("cannot be read")) << "the damage was mended in the file";
    waitFor(text(LOST));
    EXPECT_EQ(accounts(), before + 1);
    tap(text(ui().tr("閉じる")));
    waitUntilGone(text(LOST));
    startAt();
    wait(3s);
    EXPECT_FALSE(sees(text(LOST)));
    EXPECT_EQ(accounts(), before + 1);
    quit();
    // The next damage must begin with a new player: a leftover save would bring along this round's
    // account and its already closed notice.
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
      std::filesystem::remove_all(entry.path());
    }
  }
}

// Play goes on in memory while writes are refused. The notice comes once, further refused writes
// stay silent, and the last of them must still reach the save when there is room.
TEST_F(DamagedSavePlay, AFullDiskIsToldOnceAndWhatIsPlayedMeanwhileIsKeptOnceThereIsRoom) {
  startAt();
  // The day's bonus comes first; its buttons answer after its stamp.
  waitFor(text("デイリーボーナス！"));
  wait(5s);
  tap(text(ui().tr("閉じる")));
  waitUntilGone(text("デイリーボーナス！"));
  // Read before the disk fills, so this is an amount that has to survive.
  const int money = player().wallet().money();
  fillTheDisk(player().db);
  // Each round puts in 100 different costumes; round 2 runs from costume_2_000 to costume_2_099,
  // and that last id is the one looked for at the end.
  const auto play = [&](int round) {
    for (int i = 0; i < 100; ++i) {
      player().itemBag().putInCostume(fmt::format("costume_{}_{:03}", round, i), 1);
    }
  };
  play(1);
  waitFor(text(FULL));
  wait(1s);
  screenshot("full_disk");
  tap(text(ui().tr("閉じる")));
  waitUntilGone(text(FULL));
  play(2);
  wait(3s);
  EXPECT_FALSE(sees(text(FULL)));
  EXPECT_TRUE(logged.takeWarning("full"));

  // The player is handed over as a function because a restart replaces it, and a reference taken
  // here would belong to the earlier run.
  expectWhatWasRefusedKeptOnceThereIsRoom([this]() -> PlayerState& { return player(); },
                                          [this] { startAt(); }, "costume_2_099", money);
}

// With no room to rebuild the save, the account is not given up: the player hears of the full
// disk, stays logged out, and the file is left alone for a later start.
TEST_F(DamagedSavePlay, ADamagedSaveThatCannotBeRebuiltForWantOfRoomIsToldAsAFullDisk) {
  startAt();
  const std::string id = user().id();
  const Path file = player().db.file();
  const int registrations = server.count("/users");
  quit();
  // Opening for both reading and writing does not truncate, so the first 4096 bytes are
  // overwritten and the rest of the file, where the account can still be found, stays.
  std::fstream(file, std::ios::in | std::ios::out | std::ios::binary)
      .write(std::string(4096, 'x').data(), 4096);
  const std::string damaged = readFile(file).value();
  for (int run = 0; run < 2; ++run) {
    // One byte less than the save itself, so a whole copy of it cannot fit: a save of 40960 bytes
    // would get 40959.
    LittleRoom full(damaged.size() - 1);
    startAt();
    logged.takeWarnings({"the save cannot be used", "cannot be copied", "left as it is",
                         "cannot be read", "SQLite error", "a write failed"});
    waitFor(text(FULL));
    // Room for the picture; the save stays as the start found it.
    full.free();
    if (run == 0) {
      screenshot("damaged_save_without_room");
    }
    wait(3s);
    EXPECT_EQ(findAll(text(FULL)).size(), 1);
    EXPECT_FALSE(sees(text(LOST)));
    tap(text(ui().tr("閉じる")));
    waitUntilGone(text(FULL));
    wait(3s);
    EXPECT_FALSE(sees(text(FULL))) << "told once a run";
    // Room came back earlier in this run, yet the player is still logged out; the rebuild waits
    // for another start.
    EXPECT_FALSE(user().isLoggedIn());
    logged.takeWarnings(
        {"SQLite error", "a write failed", "cannot be read", "waits for the save's repair"});
  }
  // A registration during these runs would have given the player a second account while the first
  // could still be recovered.
  EXPECT_EQ(server.count("/users"), registrations);
  EXPECT_EQ(readFile(file), damaged);

  // With room again the save is rebuilt, and its account found by its bytes.
  startAt();
  logged.takeWarnings(
      {"the save cannot be used", "cannot be listed", "found by its bytes", "is kept as"});
  wait(3s);
  EXPECT_TRUE(user().isLoggedIn());
  // The same id with no new registration shows that the account came out of the old bytes.
  EXPECT_EQ(user().id(), id);
  EXPECT_FALSE(sees(text(LOST)));
  EXPECT_EQ(server.count("/users"), registrations);
}

// The save is sound but out of reach, because a folder stands at its path. The game must name the
// path and the reason, write nothing there, and register nobody, so that putting the file back
// restores everything.
TEST_F(DamagedSavePlay, ASaveThatCannotBeOpenedIsToldOnceARunWithItsPathAndTheReason) {
  startAt();
  const std::string id = user().id();
  const int money = player().wallet().money();
  const Path file = player().db.file();
  const int registrations = server.count("/users");
  quit();
  const Path away = file.string() + ".away";
  std::filesystem::rename(file, away);
  std::filesystem::create_directory(file);
  const auto takeWarnings = [this] {
    logged.takeWarnings({"the save cannot be opened", "SQLite error", "a write failed",
                         "waits for the save's repair"});
  };
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    startAt();
    waitFor(text(UNOPENED));
    EXPECT_TRUE(sees(text(file.string())));
    EXPECT_TRUE(sees(text(ui().tr("セーブデータがファイルでない理由"))));
    if (run == 0) {
      screenshot("unopened_save");
    }
    wait(3s);
    EXPECT_EQ(findAll(text(UNOPENED)).size(), 1);
    EXPECT_FALSE(sees(text(FULL)));
    EXPECT_FALSE(sees(text(LOST)));
    tap(text(ui().tr("閉じる")));
    waitUntilGone(text(UNOPENED));
    // A change that calls for a save; it must bring back neither this notice nor the one about a
    // full disk.
    player().wallet().earn({.money = 10});
    wait(3s);
    EXPECT_FALSE(sees(text(UNOPENED))) << "told once a run";
    EXPECT_FALSE(sees(text(FULL)));
    EXPECT_FALSE(user().isLoggedIn());
    takeWarnings();
  }
  quit();
  // Checked after quit(), so that anything written on the way out would be found too.
  EXPECT_TRUE(std::filesystem::is_empty(file)) << "nothing is written in its place";
  EXPECT_EQ(server.count("/users"), registrations);

  // This removes a folder only when it is empty, which the check above has established.
  std::filesystem::remove(file);
  std::filesystem::rename(away, file);
  startAt();
  wait(3s);
  EXPECT_TRUE(user().isLoggedIn());
  EXPECT_EQ(user().id(), id);
  // The two earnings of 10 never reached the file, so the amount is the old one and not 20 more.
  EXPECT_EQ(player().wallet().money(), money);
  EXPECT_FALSE(sees(text(UNOPENED)));
  EXPECT_EQ(server.count("/users"), registrations);
}

// A login answered wrongly must neither log the player in nor change the id in the save. The game
// keeps asking, and gets in within the same run once the server answers properly.
TEST_F(DamagedSavePlay, ARefusedLoginOrOneForAnotherAccountIsAskedAgainWithTheSameAccount) {
  startAt();
  const std::string id = user().id();
  // A well-formed answer for somebody else: if the player's id is 1, it speaks of user 2. The id
  // has to be numeric for this.
  const std::string other = encodeJson(
      {{"user", {{"id", std::stol(id) + 1}, {"token", "their-token"}}}, {"coinPassbook", {}}});
  for (const auto& misanswer : std::vector<std::function<void()>>{
           [this] { server.refuse("/login", User::ERR_INVALID_TOKEN); },
           [&] { server.answer("/login", 200, other); }}) {
    misanswer();
    const int logins = server.count("/login");
    startAt();
    wait(4s);
    logged.takeWarning("another account");
    EXPECT_FALSE(user().isLoggedIn());
    EXPECT_EQ(user().id(), id);
    // One request belongs to the start itself, so the second proves a retry.
    EXPECT_GE(server.count("/login"), logins + 2) << "asked again";
    server.heal();
    wait(4s);
    EXPECT_TRUE(user().isLoggedIn());
    EXPECT_EQ(user().id(), id);
    // One more start reads the id from the save again, in case the wrong answer had been stored
    // there.
    startAt();
    wait(1s);
    EXPECT_EQ(user().id(), id);
    EXPECT_TRUE(user().isLoggedIn());
  }
  EXPECT_EQ(server.count("/users"), 1);
}

/// The game's own server, with its data in the game's data folder, as a player runs it.
struct OwnServerPlay : DamagedSavePlay {
  OwnServerPlay() {
    // The members are already built at this point, so the driver knows the path; the folder itself
    // has to exist before the first start.
    std::filesystem::create_directory(dir.path() / "own");
    own.options.localServer.reset();
  }

  // A second game beside the one this fixture inherits. Calls need the "own." prefix, since a bare
  // startAt() would drive the other one.
  Driver own{*this, dir.path() / "own"};
  const Path data = dir.path() / "own" / "server";
  const Path file = data / "server.db";

  // Hides the inherited accounts(), which asks the test's server, and reads this game's server
  // file instead. The handle closes on return.
  int accounts() {
    Sqlite db(file);
    return db.row("SELECT count(*) FROM users")->integer(0);
  }
};

// Six faults come from three kinds applied to two places, the file and its folder. Under each one
// the game starts three times, tells the fault once a run, keeps the account and goes on saving;
// after the mending it logs in to the same account.
TEST_F(OwnServerPlay, AServerFileThatCannotBeOpenedIsToldAndThePlayGoesOnAsWithoutTheServer) {
  own.startAt();
  const std::string account = own.player().user().id();
  ASSERT_FALSE(account.empty());
  const Path away = file.string() + ".away";
  // Held outside the faults because it must last from make over all three starts until isUntouched
  // ends it.
  std::optional<NotTheOwner> notTheOwner;
  std::string kept;
  struct Fault {
    std::string name;
    /// What the player is shown: the file, or the folder that holds it.
    Path shown;
    // A key for tr(), not the sentence that the player reads.
    std::string reason;
    std::function<void()> make;
    // Has to run after quit() and before mend. For a file that belongs to another user it also
    // gives the rights back, which that fault's empty mend relies on.
    std::function<bool()> isUntouched;
    std::function<void()> mend;
  };
  /// The server's file, or the folder that holds it, with what moves it aside and back, and what
  /// of the other kind is put in its place.
  struct Place {
    std::string name;
    Path path;
    std::function<void()> moveAway;
    std::function<void()> moveBack;
    std::function<void()> putOtherKind;
    std::function<bool()> isOtherKindUntouched;
  };
  const Path folderAway = data.string() + ".away";
  const std::vector<Place> places{
      {"the file", file,
       [&] {
         std::filesystem::rename(file, away);
         // SQLite's companion files go as well, since logs left from the moved database would not
         // belong to whatever takes its place. Removing one that is not there is no error.
         for (const char* log : {"-wal", "-shm"}) {
           std::filesystem::remove(file.string() + log);
         }
       },
       [&] {
         // Clears the path first, because a file cannot be renamed over a folder. If a link stands
         // there, the link itself is removed and not its target.
         std::filesystem::remove(file);
         std::filesystem::rename(away, file);
       },
       [&] { std::filesystem::create_directory(file); },
       [&] { return std::filesystem::is_empty(file); }},
      {"the folder", data, [&] { std::filesystem::rename(data, folderAway); },
       [&] {
         std::filesystem::remove(data);
         std::filesystem::rename(folderAway, data);
       },
       [&] { EXPECT_TRUE(writeFile(data, "kept")); }, [&] { return readFile(data) == "kept"; }},
  };
  std::vector<Fault> faults;
  for (const Place& place : places) {
    // Nothing here creates this path, so if it exists after the runs, the game has written through
    // the link.
    const Path gone = place.path.string() + ".gone";
    faults.push_back({place.name + ": another kind in its place", place.path,
                      "セーブデータがファイルでない理由",
                      [=] {
                        place.moveAway();
                        place.putOtherKind();
                      },
                      place.isOtherKindUntouched, place.moveBack});
    faults.push_back({place.name + ": a link to nothing", place.path, "セーブデータがない理由",
                      [=] {
                        place.moveAway();
                        std::filesystem::create_symlink(gone, place.path);
                      },
                      [=] { return !std::filesystem::exists(gone); }, place.moveBack});
    faults.push_back({place.name + ": another user's", place.path,
                      "セーブデータを開く権限がない理由",
                      [&, path = place.path] {
                        // Read while the file is still accessible, to be compared once the rights
                        // are back.
                        kept = readFile(file).value();
                        notTheOwner.emplace(dir.path(), path);
                      },
                      // Read with root's rights again.
                      [&] {
                        notTheOwner.reset();
                        return readFile(file) == kept;
                      },
                      [] {}});
  }
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    own.player().wallet().earn({.money = 10});
    // With 110 here, the three runs end at 111, 112 and 113, and 113 must still be there after the
    // mending.
    const int money = own.player().wallet().money();
    own.quit();
    fault.make();
    for (int run = 0; run < 3; ++run) {
      SCOPED_TRACE(run);
      own.startAt();
      EXPECT_TRUE(logged.takeWarning("the local server's data cannot be opened"));
      own.waitFor(text(SERVER_UNOPENED));
      EXPECT_TRUE(own.sees(text(fault.shown.string())));
      EXPECT_TRUE(own.sees(text(own.ui().tr(fault.reason))));
      if (run == 0) {
        // The index is the fault's distance from the start of the vector, 0 to 5, so the loop has
        // to hold the element by reference and not as a copy.
        own.screenshot("unopened_server_" + std::to_string(&fault - faults.data()));
      }
      own.tap(text(own.ui().tr("閉じる")));
      own.waitUntilGone(text(SERVER_UNOPENED));
      own.wait(7s);
      EXPECT_FALSE(own.sees(text(SERVER_UNOPENED))) << "told once a run";
      EXPECT_FALSE(own.player().user().isLoggedIn());
      EXPECT_EQ(own.player().user().id(), account);
      own.player().wallet().earn({.money = 1});
      EXPECT_EQ(own.player().wallet().money(), money + run + 1) << "the save is written";
    }
    own.quit();
    EXPECT_TRUE(fault.isUntouched());
    fault.mend();
    own.startAt();
    // The start returns before the login is through, so the login is waited for.
    own.waitUntil([&] { return own.player().user().isLoggedIn(); }, "the login");
    EXPECT_EQ(own.player().user().id(), account);
    EXPECT_EQ(own.player().wallet().money(), money + 3);
    EXPECT_FALSE(own.sees(text(SERVER_UNOPENED)));
    EXPECT_EQ(accounts(), 1);
  }
}

}  // namespace
}  // namespace zq
