// A played save, damaged between two runs: the file cut short or overwritten, documents of the
// wrong kind, a lost record of the daily bonus, a full disk and a server that refuses a login.
#include <fstream>

#include <nlohmann/json.hpp>

#include "model/db_migration.hpp"
#include "model/game_manager.hpp"
#include "model/item_bag.hpp"
#include "model/login_bonus.hpp"
#include "model/wallet.hpp"
#include "support/full_disk.hpp"
#include "support/not_the_owner.hpp"
#include "support/online_fixture.hpp"

namespace zq {
namespace {

constexpr int MONEY = 700;

struct DamagedSave : OnlineFixture {
  /// What a player leaves after a first day: an account, money, a room and the day's bonus.
  void play() {
    logIn();
    player().gameManager().setUnlockFriendCharas({"アカリ"});
    ASSERT_NE(player().loginBonuses().getTodayBonus(clock.now()), nullptr);
    player().wallet().earn({.money = MONEY});
    player().itemBag().putInBg("roof", 1);
    account = user().authorize();
    restart();
  }

  /// Also while stopped.
  const Path& file() const { return file_; }

  /// The copies kept beside the save under a label, such as "damaged".
  std::vector<Path> copies(std::string_view label) {
    std::vector<Path> found;
    for (const auto& entry : std::filesystem::directory_iterator(file().parent_path())) {
      const std::string name = entry.path().filename();
      if (name.find(fmt::format(".db.{}-", label)) != std::string::npos &&
          !name.ends_with("-wal")) {
        found.push_back(entry.path());
      }
    }
    return found;
  }

  /// The saved user of a copy.
  Json savedUser(const Path& copy) {
    return Json::parse(Sqlite(copy).row("SELECT data FROM user")->text(0));
  }

  int accounts() { return server.sql("SELECT count(*) FROM users").at(0).integer(0); }

  /// Starts twice more: the same account each time, and what was saved is there.
  void expectSavesFromNowOn() {
    // The player has closed the notice.
    user().forgetAccountLoss();
    const std::string id = user().id();
    const int money = player().wallet().money();
    const int before = accounts();
    for (int run = 1; run <= 2; ++run) {
      player().wallet().earn({.money = 1});
      restart();
      EXPECT_FALSE(player().db.repair());
      logIn();
      EXPECT_EQ(user().id(), id);
      EXPECT_FALSE(user().isAccountLost());
      EXPECT_EQ(player().wallet().money(), money + run);
    }
    EXPECT_EQ(accounts(), before);
  }

  /// Starts again with nothing: no account on the server, no save and no copies of one.
  void startOver() {
    restart([&] {
      server.sql("DELETE FROM users");
      std::filesystem::remove(file());
      for (const Path& copy : copies("damaged")) {
        std::filesystem::remove(copy);
      }
    });
  }

  Query account;

private:
  Path file_ = player().db.file();
};

struct Damage {
  std::string name;
  /// How many bytes of the file are kept; all when 0.
  double keptShare = 1;
  int keptBytes = 0;
  /// Bytes overwritten from the start.
  int overwritten = 0;
  /// What the header's two bytes of the page size are overwritten with.
  std::string pageSize;
  /// The file is cut in the middle of the page that holds the account's table.
  bool isCutInTheAccountsPage = false;
  /// Cut to nothing, as a crash can leave it.
  bool isEmptied = false;
};

/// A result line names the damage, not the bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out) {
  *out << damage.name;
}

struct FileDamage : DamagedSave, testing::WithParamInterface<Damage> {
  uintmax_t keptSize(const Damage& how) {
    if (how.isEmptied) {
      return 0;
    }
    if (how.isCutInTheAccountsPage) {
      const SqlRow table = *Sqlite(file()).row("SELECT rootpage FROM sqlite_master WHERE name = ?",
                                               std::string(User::TABLE));
      return (table.longInteger(0) - 1) * 4096 + 2048;
    }
    const auto size = static_cast<uintmax_t>(std::filesystem::file_size(file()) * how.keptShare);
    return how.keptBytes ? how.keptBytes : size / 4096 * 4096;
  }

  void damage(const Damage& how) {
    std::filesystem::resize_file(file(), keptSize(how));
    std::fstream stream(file(), std::ios::in | std::ios::out | std::ios::binary);
    stream.write(std::string(how.overwritten, 'x').data(), how.overwritten);
    if (!how.pageSize.empty()) {
      stream.seekp(16);
      stream.write(how.pageSize.data(), 2);
    }
  }

  /// The tables that a cut leaves whole: those whose one page lies before the cut.
  std::vector<std::string> tablesBefore(uintmax_t size) {
    std::vector<std::string> whole;
    for (const SqlRow& table :
         Sqlite(file()).rows("SELECT name, rootpage FROM sqlite_master WHERE type = 'table'")) {
      if (table.longInteger(1) * 4096 <= static_cast<long>(size)) {
        whole.push_back(table.text(0));
      }
    }
    return whole;
  }
};

TEST_P(FileDamage, AFileThatCannotBeUsedIsRebuiltFromWhatStillReadsAndSavesFromThenOn) {
  const Damage& how = GetParam();
  play();
  const int before = accounts();
  std::string damaged;
  std::vector<std::string> whole;
  restart([&] {
    // The header is only the first hundred bytes of the page that lists the tables. Without that
    // list, the account is found by its bytes.
    whole =
        how.overwritten > 100 ? std::vector<std::string>{User::TABLE} : tablesBefore(keptSize(how));
    damage(how);
    damaged = readFile(file()).value();
  });
  EXPECT_TRUE(logged.takeWarning("the save cannot be used"));
  logged.takeWarnings({"cannot be read", "cannot be listed", "found by its bytes",
                       "holds no account", "page size is written anew"});
  EXPECT_TRUE(logged.takeWarning("the damaged save is kept as"));

  const std::optional<SaveRepair> repair = player().db.repair();
  ASSERT_TRUE(repair);
  EXPECT_EQ(readFile(repair->kept), damaged);
  EXPECT_EQ(copies("damaged"), std::vector{repair->kept});
  EXPECT_EQ(Sqlite(file()).row("PRAGMA integrity_check")->text(0), "ok");
  EXPECT_THAT(repair->carried, testing::UnorderedElementsAreArray(whole));

  const bool isUserKept = contains(whole, std::string(User::TABLE));
  EXPECT_EQ(user().isAccountLost(), !isUserKept);
  if (!isUserKept) {
    EXPECT_TRUE(logged.takeWarning("the saved account cannot be read"));
  }
  logIn();
  EXPECT_EQ(user().authorize() == account, isUserKept);
  EXPECT_EQ(accounts(), before + (isUserKept ? 0 : 1));
  EXPECT_EQ(copies("damaged"), std::vector{repair->kept});
  EXPECT_EQ(player().wallet().money(), contains(whole, std::string("wallet")) ? MONEY : 0);

  // Until the player has been told, each start answers what the repair found.
  restart();
  EXPECT_EQ(player().db.repair()->kept, repair->kept);
  player().db.forgetRepair();
  // The runs that knew of the repair never asked for the bonus, and the room may have been lost.
  restart();
  player().gameManager().setUnlockFriendCharas({"アカリ"});
  EXPECT_EQ(player().loginBonuses().getTodayBonus(clock.now()), nullptr)
      << "today's bonus was paid before the damage";
  expectSavesFromNowOn();
}

TEST_P(FileDamage, ADamagedSaveOnADiskTooFullToRebuildItIsLeftAsItIsUntilThereIsRoom) {
  play();
  const int before = accounts();
  const int registrations = server.count("/users");
  std::string damaged;
  std::optional<LittleRoom> full;
  restart([&] {
    damage(GetParam());
    damaged = readFile(file()).value();
    // No room at all for an emptied file, whose copies take none.
    full.emplace(std::max<uintmax_t>(damaged.size(), 1) - 1);
  });
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    if (run > 0) {
      restart();
    }
    EXPECT_TRUE(logged.takeWarning("the save cannot be used"));
    // The copies of an emptied file take no room, but the new file does.
    EXPECT_TRUE(logged.takeWarning(GetParam().isEmptied ? "the damaged save cannot be rebuilt"
                                                        : "the damaged save cannot be copied"));
    EXPECT_TRUE(logged.takeWarning("left as it is until there is room"));
    EXPECT_TRUE(player().db.isRepairPutOff());
    EXPECT_TRUE(player().db.hasRefusedWrites()) << "the player is told that nothing is saved";
    EXPECT_FALSE(user().isAccountLost());
    user().login(scope, noted());
    settle();
    // An account that still reads logs in; one that does not waits for the repair.
    EXPECT_EQ(result == "ok", !user().isAccountAwaitingRepair()) << result;
    if (result == "ok") {
      EXPECT_EQ(user().authorize(), account);
    }
    player().wallet().earn({.money = 1});
    logged.takeWarnings(
        {"SQLite error", "a write failed", "cannot be read", "waits for the save's repair"});
  }
  EXPECT_EQ(server.count("/users"), registrations);
  EXPECT_EQ(readFile(file()), damaged) << "nothing is written into the damaged file";
  EXPECT_THAT(copies("damaged"), testing::IsEmpty());
  EXPECT_FALSE(isFile(file().string() + ".salvage"));
  EXPECT_FALSE(isFile(file().string() + ".rebuilt"));

  full->free();
  restart();
  EXPECT_TRUE(logged.takeWarning("the damaged save is kept as"));
  logged.takeWarnings({"the save cannot be used", "cannot be read", "cannot be listed",
                       "found by its bytes", "holds no account", "page size is written anew"});
  ASSERT_TRUE(player().db.repair());
  EXPECT_FALSE(player().db.isRepairPutOff());
  EXPECT_EQ(readFile(player().db.repair()->kept), damaged);
  logIn();
  logged.takeWarning("the saved account cannot be read");
  EXPECT_LE(accounts(), before + 1);
  EXPECT_EQ(user().authorize() == account, accounts() == before);
  player().db.forgetRepair();
  expectSavesFromNowOn();
  EXPECT_LE(accounts(), before + 1);
}

const std::vector<Damage> DAMAGES{
    {"Halved", 0.5},
    {"CutTo4KB", 1, 4096},
    {"HeaderOverwritten", 1, 0, 100},
    {"FirstPageOverwritten", 1, 0, 4096},
    {.name = "PageSizeOverwritten", .pageSize = "xx"},
    {.name = "PageSizeDoubled", .pageSize = std::string("\x20\x00", 2)},
    {.name = "PageSizeQuartered", .pageSize = std::string("\x04\x00", 2)},
    {.name = "CutInTheAccountsPage", .isCutInTheAccountsPage = true},
    {.name = "Emptied", .isEmptied = true},
};

INSTANTIATE_TEST_SUITE_P(Damages, FileDamage, testing::ValuesIn(DAMAGES),
                         [](const auto& info) { return info.param.name; });

TEST(Damages, EachCaseIsReportedByItsDamage) {
  for (const Damage& damage : DAMAGES) {
    EXPECT_EQ(testing::PrintToString(damage), damage.name);
  }
}

TEST_F(DamagedSave, TheLogBesideADamagedSaveIsKeptWithItAndNeverAppliedToTheNewFile) {
  play();
  const Path wal = file().string() + "-wal";
  std::string log;
  restart([&] {
    {
      // A change that is still only in the log when the program stops.
      Sqlite db(file());
      db.run("UPDATE wallet SET data = ?", encodeJson({{"money", 999}}));
      log = readFile(wal).value();
    }
    std::filesystem::resize_file(file(), std::filesystem::file_size(file()) / 2 / 4096 * 4096);
    ASSERT_TRUE(writeFile(wal, log));
  });
  logged.takeWarnings({"the save cannot be used", "cannot be read", "is kept as"});
  const std::optional<SaveRepair> repair = player().db.repair();
  ASSERT_TRUE(repair);
  EXPECT_TRUE(readFile(repair->kept.string() + "-wal") == log) << "the log is kept with the file";
  EXPECT_FALSE(readFile(wal) == log) << "the old log lies beside the new file";
  EXPECT_EQ(Sqlite(file()).row("PRAGMA integrity_check")->text(0), "ok");
  EXPECT_EQ(player().wallet().money(), 999) << "what the log held is carried";
  player().db.forgetRepair();
  logIn();
  logged.takeWarning("the saved account cannot be read");
  expectSavesFromNowOn();
}

TEST_F(DamagedSave, AnAccountWhoseTableIsLostIsFoundWholeInThePagesOfTheFile) {
  constexpr int RECEIPTS = 150;
  const auto overwrite = [](const Path& file, int from, int to) {
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp(from);
    stream.write(std::string(to - from, 'x').data(), to - from);
  };
  using Layout = std::function<void(Sqlite&, const Json&, const Path&)>;
  const std::vector<std::pair<std::string, Layout>> layouts{
      // Longer than a page: its tail lies in an overflow page.
      {"spanning pages", [](Sqlite&, const Json&, const Path&) {}},
      // An older account on a freed page before the page in use, with its cells still on it, as
      // SQLite leaves a page whose cells it has moved to its neighbours.
      {"older copy freed",
       [](Sqlite& db, const Json& user, const Path& file) {
         db.runScript(
             "PRAGMA secure_delete = OFF; CREATE TABLE stale (id INTEGER PRIMARY KEY, "
             "data); CREATE TABLE moved (id INTEGER PRIMARY KEY, data); CREATE TABLE "
             "spare (id INTEGER PRIMARY KEY)");
         Json older = user;
         older["id"] = "999999";
         older["token"] = "older";
         older["receivedPresents"] = Json::array();
         db.run("INSERT INTO stale VALUES (1, ?)", encodeJson(older));
         db.run("INSERT INTO moved VALUES (1, ?)", encodeJson(user));
         db.runScript("DELETE FROM user; PRAGMA wal_checkpoint(TRUNCATE)");
         const long page =
             db.row("SELECT rootpage FROM sqlite_master WHERE name = 'stale'")->longInteger(0);
         const std::string cells = readFile(file).value().substr((page - 1) * 4096, 4096);
         // The first page freed holds the list of free pages; the next is only named by it.
         db.runScript("DROP TABLE spare; DROP TABLE stale; PRAGMA wal_checkpoint(TRUNCATE)");
         std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
         stream.seekp((page - 1) * 4096);
         stream.write(cells.data(), 4096);
       }},
  };
  for (const auto& [name, layout] : layouts) {
    SCOPED_TRACE(name);
    play();
    const int before = accounts();
    restart([&] {
      {
        Sqlite db(file());
        Json user = savedUser(file());
        for (int i = 0; i < RECEIPTS; ++i) {
          user["receivedPresents"].push_back(
              {{"presentId", std::to_string(i)}, {"receivedAt", "2024-06-10 12:00:00"}});
        }
        db.run("UPDATE user SET data = ?", encodeJson(user));
        layout(db, user, file());
      }
      // The list of tables is lost; the header, which names the free pages, is kept but once.
      overwrite(file(), name == "spanning pages" ? 0 : 100, 4096);
    });
    logged.takeWarnings({"the save cannot be used", "cannot be listed", "is kept as"});
    EXPECT_EQ(logged.takeWarning("more than one account"), name == "older copy freed");
    EXPECT_TRUE(logged.takeWarning("found by its bytes"));
    EXPECT_FALSE(user().isAccountLost());
    logIn();
    EXPECT_EQ(user().authorize(), account);
    EXPECT_EQ(accounts(), before);
    EXPECT_EQ(savedUser(file())["receivedPresents"].size(), RECEIPTS);
    restart([&] {
      for (const auto& entry : std::filesystem::directory_iterator(file().parent_path())) {
        std::filesystem::remove_all(entry.path());
      }
      server.sql("DELETE FROM users");
    });
  }
}

TEST_F(DamagedSave, ADocumentOfTheWrongKindIsWarnedOfAndKeepsWhatStillReads) {
  struct Case {
    std::string table;
    std::function<Json(Json)> change;
    bool isAccountKept;
    int money;
  };
  const std::vector<Case> cases{
      {"user", [](Json user) { return Json::array({user}); }, true, MONEY},
      {"user",
       [](Json user) {
         return user.merge_patch({{"token", 12345}}), user;
       },
       false, MONEY},
      {"user",
       [](Json user) {
         return user.merge_patch({{"token", ""}}), user;
       },
       false, MONEY},
      {"user",
       [](Json user) {
         return user.merge_patch({{"id", nullptr}}), user;
       },
       false, MONEY},
      {"wallet",
       [](Json wallet) {
         return Json::array({wallet, wallet});
       },
       true, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(fmt::format("{} {}", test.table, &test - cases.data()));
    play();
    const int before = accounts();
    Json original;
    restart([&] {
      Sqlite db(file());
      original = Json::parse(db.row(fmt::format("SELECT data FROM {}", test.table))->text(0));
      db.run(fmt::format("UPDATE {} SET data = ?", test.table), encodeJson(test.change(original)));
    });
    user();
    EXPECT_EQ(player().wallet().money(), test.money);
    EXPECT_TRUE(logged.takeWarning("table " + test.table)) << "the warning names the table";
    logged.takeWarning("the saved account cannot be read");
    EXPECT_EQ(user().isAccountLost(), !test.isAccountKept);
    logIn();
    EXPECT_EQ(user().authorize() == account, test.isAccountKept);
    EXPECT_EQ(accounts(), before + (test.isAccountKept ? 0 : 1));
    // The copy holds the document as it was found, the old token included.
    const std::vector<Path> kept = copies("damaged");
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(
        Json::parse(Sqlite(kept[0]).row(fmt::format("SELECT data FROM {}", test.table))->text(0)),
        test.change(original));
    expectSavesFromNowOn();
    EXPECT_EQ(copies("damaged"), kept) << "later starts find the save sound";
    restart([&] {
      std::filesystem::remove(kept[0]);
      std::filesystem::remove(kept[0].string() + "-wal");
      server.sql("DELETE FROM users");
      std::filesystem::remove(file());
    });
  }
}

TEST_F(DamagedSave, ADailyBonusWhoseRecordCannotBeReadIsNotPaidAgainToday) {
  for (const char* record : {"{half", R"({"lastLoginDate": "today", "runningLoginDate": 1})",
                             R"([{"lastLoginDate": [], "runningLoginDate": 1}])"}) {
    SCOPED_TRACE(record);
    play();
    restart([&] { Sqlite(file()).run("UPDATE login_bonus SET data = ?", std::string(record)); });
    EXPECT_EQ(player().loginBonuses().getTodayBonus(clock.now()), nullptr);
    EXPECT_TRUE(logged.takeWarning("login_bonus"));
    logged.takeWarning("login_bonus");
    clock.advance(24h);
    restart();
    EXPECT_NE(player().loginBonuses().getTodayBonus(clock.now()), nullptr) << "the next day pays";
    restart([&] {
      server.sql("DELETE FROM users");
      std::filesystem::remove(file());
    });
  }
}

TEST_F(DamagedSave, ADailyBonusRecordLostOnADayAfterTheLoginPaysNothingUntilTheDayAfterThat) {
  // The day of the loss, as the game marks it, and the running day each later login pays (0 for
  // none), from so long after that day: a clock set back pays nothing, and the year's turn pays.
  const Time now = clock.now();
  const std::vector<std::pair<Time, std::vector<std::pair<std::chrono::hours, int>>>> cases{
      {now + 72h, {{-48h, 0}, {-24h, 0}, {0h, 0}, {24h, 1}, {48h, 2}}},
      {fromUnixTime(1'798'686'000) /* 31 December, noon */, {{0h, 0}, {24h, 1}}},
  };
  for (const auto& [lostOn, logins] : cases) {
    SCOPED_TRACE(toUnixTime(lostOn));
    play();
    restart([&] {
      const Json record{{"runningLoginDate", 0}, {"lostOn", toUnixTime(lostOn)}};
      Sqlite(file()).run("UPDATE login_bonus SET data = ?", encodeJson(record));
    });
    for (const auto& [after, day] : logins) {
      SCOPED_TRACE(after.count());
      clock.set(lostOn + after);
      restart();
      const LoginBonus* bonus = player().loginBonuses().getTodayBonus(clock.now());
      EXPECT_EQ(bonus ? bonus->runningLoginDate : 0, day);
    }
    startOver();
  }
}

TEST_F(DamagedSave, ALoginReplyWithoutCredentialsKeepsTheSavedOnes) {
  play();
  for (const char* reply : {R"({"user": {"id": "", "token": ""}})", R"({"user": {"id": ""}})",
                            R"({"user": {"token": ""}})", R"({"user": {}})"}) {
    SCOPED_TRACE(reply);
    server.answer("/login", 200, reply);
    user().login(scope, noted());
    EXPECT_EQ(settled(), "ok");
    EXPECT_EQ(user().authorize(), account);
    server.heal();
    restart();
    EXPECT_EQ(savedUser(file())["token"], account["userToken"]);
    logIn();
    EXPECT_EQ(user().authorize(), account);
  }
  EXPECT_EQ(accounts(), 1);
}

TEST_F(DamagedSave, ALoginReplyForAnotherAccountOrAnotherTokenChangesNothingAndIsAskedAgain) {
  play();
  const Json saved = savedUser(file());
  const long other = std::stol(account["userId"]) + 1;
  // The server would refuse a new token that it never issued, and the saved one would be lost.
  const struct {
    Json named;
    std::string_view warning;
  } misnamed[] = {{{{"id", other}, {"token", "their-token"}}, "another account"},
                  {{{"id", "0"}}, "another account"},
                  {{{"id", account["userId"]}, {"token", "a-new-token"}}, "another token"},
                  {{{"token", "a-new-token"}}, "another token"},
                  // The account's own token, repeated, is the account's.
                  {{{"id", account["userId"]}, {"token", account["userToken"]}}, ""}};
  for (const auto& [named, warning] : misnamed) {
    SCOPED_TRACE(named.dump());
    const bool isOwn = warning.empty();
    std::vector<bool> answered;
    user().loginAnswered.connect(scope, [&](bool isLogin) { answered.push_back(isLogin); });
    server.answer("/login", 200,
                  encodeJson({{"user", named}, {"coinPassbook", {{"freeBalance", 9}}}}));
    user().login(scope, noted());
    EXPECT_EQ(settled(), isOwn ? "ok" : User::ERR_OTHER_ACCOUNT);
    EXPECT_TRUE(isOwn || logged.takeWarning(warning));
    EXPECT_THAT(answered, testing::ElementsAre(isOwn));
    EXPECT_EQ(user().isLoggedIn(), isOwn);
    EXPECT_EQ(user().authorize(), account);
    EXPECT_EQ(user().coinPassbook.getBalance(), isOwn ? 9 : 0);
    EXPECT_EQ(savedUser(file()), saved);

    server.heal();
    restart();
    logIn();
    EXPECT_EQ(user().authorize(), account);
    restart();
  }
  EXPECT_EQ(accounts(), 1);
  EXPECT_TRUE(copies("replaced").empty() && copies("damaged").empty());
}

TEST_F(DamagedSave, ReceiptsThatCannotBeReadCountTheOfferedPresentsAsReceived) {
  for (const Json& receipts :
       {Json("lost"), Json::array({{{"presentId", "2"}}, {{"selected", "マネー"}}})}) {
    SCOPED_TRACE(receipts.dump());
    play();
    logIn();
    ASSERT_TRUE(user().receivePresent("2", "マネー", [] {}));
    restart([&] {
      Sqlite db(file());
      Json saved = Json::parse(db.row("SELECT data FROM user")->text(0));
      saved["receivedPresents"] = receipts;
      db.run("UPDATE user SET data = ?", encodeJson(saved));
    });
    user();
    EXPECT_TRUE(logged.takeWarning("receivedPresents"));
    for (int run = 0; run < 2; ++run) {
      logIn();
      EXPECT_THAT(user().getReceivablePresents(), testing::IsEmpty()) << "run " << run;
      EXPECT_FALSE(user().receivePresent("2", "マネー", [] { ADD_FAILURE() << "paid twice"; }));
      restart();
    }
    restart([&] {
      server.sql("DELETE FROM users");
      std::filesystem::remove(file());
    });
  }
}

TEST_F(DamagedSave, AFullDiskIsToldOnceAndTheNextWriteWithRoomCatchesUp) {
  play();
  int told = 0;
  player().db.writesRefused.connect(scope, [&] { ++told; });
  fillTheDisk(player().db);
  for (int i = 0; i < 200; ++i) {
    player().itemBag().putInCostume(fmt::format("costume_{:03}", i), 1);
  }
  EXPECT_TRUE(logged.takeWarning("full"));
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(player().db.hasRefusedWrites());
  expectWhatWasRefusedKeptOnceThereIsRoom([this]() -> PlayerState& { return player(); },
                                          [this] { restart(); }, "costume_199", MONEY);
}

TEST_F(DamagedSave, ARefusedTokenKeepsTheAccountAndOnlyAnAccountThatIsGoneIsRenewed) {
  play();
  server.refuse("/login", User::ERR_INVALID_TOKEN);
  user().login(scope, noted());
  EXPECT_EQ(settled(), User::ERR_INVALID_TOKEN);
  EXPECT_EQ(user().authorize(), account);
  server.heal();
  logIn();
  EXPECT_EQ(user().authorize(), account);
  EXPECT_EQ(server.count("/users"), 1);

  // The server has lost its data: the old id and token are kept in a copy beside the save, and a
  // renewal that could not reach the server is still a renewal when it is tried again: the lives
  // of the save are kept, not filled as a new player's.
  user().useLifeByAction(3);
  settle();
  const int lives = user().freeLife();
  server.sql("DELETE FROM users");
  restart();
  server.drop("/users");
  user().login(scope, noted());
  EXPECT_EQ(settled(), Network::ERR);
  server.heal();
  logIn();
  EXPECT_NE(user().authorize(), account);
  EXPECT_EQ(user().freeLife(), lives);
  EXPECT_EQ(server.count("/users"), 3) << "one of them dropped";
  const std::vector<Path> kept = copies("replaced");
  ASSERT_EQ(kept.size(), 1);
  EXPECT_EQ(savedUser(kept[0])["token"], account["userToken"]);
  EXPECT_EQ(player().wallet().money(), MONEY);
  expectSavesFromNowOn();
}

TEST_F(DamagedSave, AnAccountUnderAnotherRowIsKeptAndOneThatIsNowhereIsToldAsLost) {
  // Whether SQLite finds the file damaged or not, the account is looked for as in a damaged file.
  for (const bool isCut : {true, false}) {
    for (const bool isAccountLeft : {true, false}) {
      SCOPED_TRACE(fmt::format("cut {}, account left {}", isCut, isAccountLeft));
      play();
      const int before = accounts();
      restart([&] {
        Sqlite db(file());
        db.run("UPDATE user SET id = 7");
        if (!isAccountLeft) {
          db.run("UPDATE user SET data = 'not a document'");
          // No copy of the row is left in the file's bytes.
          db.runScript("VACUUM");
        }
        const long page =
            db.row("SELECT rootpage FROM sqlite_master WHERE name = 'user'")->longInteger(0);
        db.runScript("PRAGMA wal_checkpoint(TRUNCATE)");
        if (isCut) {
          // The tables after the account's are cut away.
          std::filesystem::resize_file(file(), page * 4096);
        }
      });
      logged.takeWarnings({"the save cannot be used", "cannot be read", "is kept as"});
      EXPECT_EQ(logged.takeWarning("found under another row"), isAccountLeft);
      EXPECT_EQ(logged.takeWarning("holds no account"), !isAccountLeft);
      ASSERT_TRUE(player().db.repair());
      EXPECT_EQ(user().isAccountLost(), !isAccountLeft);
      logIn();
      EXPECT_EQ(logged.takeWarning("the saved account cannot be read"), !isAccountLeft);
      EXPECT_EQ(user().authorize() == account, isAccountLeft);
      EXPECT_EQ(accounts(), isAccountLeft ? before : before + 1);
      player().db.forgetRepair();
      expectSavesFromNowOn();
      restart([&] {
        server.sql("DELETE FROM users");
        std::filesystem::remove(file());
        for (const std::string_view label : {"damaged", "replaced"}) {
          for (const Path& copy : copies(label)) {
            std::filesystem::remove(copy);
          }
        }
      });
    }
  }
}

TEST_F(DamagedSave, AnAccountRowThatHoldsNothingIsALostAccountInAPlayedSaveOnly) {
  for (const char* held : {"NULL", "'null'", "'{}'"}) {
    SCOPED_TRACE(held);
    play();
    const int before = accounts();
    restart([&] {
      Sqlite db(file());
      db.run(fmt::format("UPDATE user SET data = {}", held));
      // No copy of the account is left in the file's bytes.
      db.runScript("VACUUM; PRAGMA wal_checkpoint(TRUNCATE)");
    });
    logged.takeWarnings({"the save cannot be used", "is kept as"});
    EXPECT_TRUE(logged.takeWarning("holds no account"));
    EXPECT_TRUE(user().isAccountLost()) << "the player is told";
    EXPECT_TRUE(logged.takeWarning("the saved account cannot be read"));
    EXPECT_EQ(copies("damaged").size(), 1);
    logIn();
    EXPECT_NE(user().authorize(), account);
    EXPECT_EQ(player().wallet().money(), MONEY);
    player().db.forgetRepair();
    expectSavesFromNowOn();
    EXPECT_EQ(accounts(), before + 1);
    startOver();
  }
  // A first start that ended before its login, as a crash on the way leaves it: what the start
  // wrote before the login is no play. So is what an earlier release's migration wrote, an empty
  // row 1 in each table it passed.
  for (const bool isLeftByAnEarlierRelease : {false, true}) {
    SCOPED_TRACE(isLeftByAnEarlierRelease);
    migrate(player().db);
    if (isLeftByAnEarlierRelease) {
      for (const char* table : {"user", "game_progress"}) {
        player().db.update(table, Json::object());
      }
    }
    restart();
    EXPECT_FALSE(user().isAccountLost());
    logIn();
    EXPECT_EQ(user().freeLife(), User::FREE_LIFE_MAX);
    EXPECT_THAT(copies("damaged"), testing::IsEmpty());
    EXPECT_EQ(accounts(), 1);
    startOver();
  }
}

TEST_F(DamagedSave, NoAccountIsRegisteredWhileTheSaveHasNoRoomToKeepIt) {
  // A first start, and a played save that lost its account with the file emptied.
  for (const bool isPlayed : {false, true}) {
    SCOPED_TRACE(isPlayed);
    if (isPlayed) {
      play();
      restart([&] { std::filesystem::resize_file(file(), 0); });
      logged.takeWarnings({"the save cannot be used", "is kept as"});
    }
    const int before = accounts();
    for (int run = 0; run < 3; ++run) {
      SCOPED_TRACE(run);
      if (run > 0) {
        restart();
      }
      fillTheDisk(player().db);
      EXPECT_EQ(user().isAccountLost(), isPlayed);
      user().login(scope, noted());
      EXPECT_EQ(settled(), User::ERR_SAVE_FULL);
      logged.takeWarnings(
          {"SQLite error", "a write failed", "cannot be read", "full", "no account is registered"});
    }
    EXPECT_EQ(accounts(), before);
    // Once the disk has room again, the same run registers, and once only.
    freeTheDisk(player().db);
    logIn();
    logged.takeWarning("the saved account cannot be read");
    const std::string id = user().id();
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(accounts(), before + 1);
    restart();
    logIn();
    EXPECT_EQ(user().id(), id);
    EXPECT_EQ(accounts(), before + 1);
    startOver();
  }
}

TEST_F(DamagedSave, ASaveThatCannotBeOpenedIsLeftAloneAndPlaysOnOnceItOpens) {
  const Path away = file().string() + ".away";
  const Path gone = file().parent_path() / "gone.db";
  const Path shm = file().string() + "-shm";
  std::optional<NotTheOwner> notTheOwner;
  struct Fault {
    std::string name;
    FileFault::Kind kind;
    std::function<void()> make;
    /// Nothing was written in its place.
    std::function<bool()> isUntouched;
    std::function<void()> mend;
    /// What cannot be opened, when not the save itself.
    Path where;
  };
  std::string saved;
  const std::vector<Fault> faults{
      {"a folder", FileFault::Kind::notAFile,
       [&] {
         std::filesystem::rename(file(), away);
         std::filesystem::create_directory(file());
       },
       [&] { return std::filesystem::is_empty(file()); },
       [&] {
         std::filesystem::remove(file());
         std::filesystem::rename(away, file());
       }},
      {"a link to nothing", FileFault::Kind::missing,
       [&] {
         std::filesystem::rename(file(), away);
         std::filesystem::create_symlink(gone, file());
       },
       [&] { return !std::filesystem::exists(gone); },
       [&] {
         std::filesystem::remove(file());
         std::filesystem::rename(away, file());
       }},
      {"another user's", FileFault::Kind::notPermitted,
       [&] {
         saved = readFile(file()).value();
         notTheOwner.emplace(dir.path(), file());
       },
       [&] { return true; },
       [&] {
         notTheOwner.reset();
         EXPECT_EQ(readFile(file()), saved);
       }},
      // A log's index that another user's run left behind would keep every statement waiting.
      {"another user's log", FileFault::Kind::notPermitted,
       [&] {
         saved = readFile(file()).value();
         ASSERT_TRUE(writeFile(shm, ""));
         notTheOwner.emplace(dir.path(), shm);
       },
       [&] { return true; },
       [&] {
         notTheOwner.reset();
         std::filesystem::remove(shm);
         EXPECT_EQ(readFile(file()), saved);
       },
       shm},
      // SQLite opens the save but can make no log beside it, and then refuses every write.
      {"a folder it cannot write into", FileFault::Kind::notPermitted,
       [&] {
         saved = readFile(file()).value();
         notTheOwner.emplace(dir.path(), file().parent_path());
       },
       [&] { return true; },
       [&] {
         notTheOwner.reset();
         EXPECT_EQ(readFile(file()), saved);
       },
       file().parent_path()},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    play();
    const int before = accounts();
    const int registrations = server.count("/users");
    restart(fault.make);
    for (int run = 0; run < 3; ++run) {
      SCOPED_TRACE(run);
      if (run > 0) {
        restart();
      }
      EXPECT_TRUE(logged.takeWarning("the save cannot be opened"));
      ASSERT_TRUE(player().db.fault());
      EXPECT_EQ(player().db.fault()->kind, fault.kind);
      EXPECT_EQ(player().db.fault()->file, fault.where.empty() ? file() : fault.where);
      EXPECT_FALSE(player().db.repair());
      user().login(scope, noted());
      EXPECT_EQ(settled(), User::ERR_SAVE_DAMAGED);
      EXPECT_FALSE(user().isAccountLost());
      player().wallet().earn({.money = 1});
      EXPECT_EQ(player().wallet().money(), 1) << "the run plays on in memory";
      logged.takeWarnings({"SQLite error", "a write failed", "waits for the save's repair"});
    }
    EXPECT_TRUE(fault.isUntouched());
    EXPECT_EQ(server.count("/users"), registrations);
    restart(fault.mend);
    EXPECT_FALSE(player().db.fault());
    logIn();
    EXPECT_EQ(user().authorize(), account);
    EXPECT_EQ(player().wallet().money(), MONEY);
    EXPECT_EQ(accounts(), before);
    expectSavesFromNowOn();
    restart([&] {
      server.sql("DELETE FROM users");
      std::filesystem::remove(file());
    });
  }
}

TEST_F(DamagedSave, TheServersDamagedFileIsRebuiltAndAnAccountItLostIsRenewedAndTold) {
  const Path serverFile = server.options.dataDir / "server.db";
  const auto overwrite = [&](int bytes) {
    std::fstream(serverFile, std::ios::in | std::ios::out | std::ios::binary)
        .write(std::string(bytes, 'x').data(), bytes);
  };
  const std::vector<std::tuple<std::string, std::function<void()>, bool>> damages{
      {"halved",
       [&] {
         std::filesystem::resize_file(serverFile,
                                      std::filesystem::file_size(serverFile) / 2 / 4096 * 4096);
       },
       true},
      {"header overwritten", [&] { overwrite(100); }, true},
      {"first page overwritten", [&] { overwrite(4096); }, false},
      {"the accounts and their count overwritten",
       [&] {
         std::vector<long> pages;
         for (const SqlRow& table :
              Sqlite(serverFile)
                  .rows("SELECT rootpage FROM sqlite_master WHERE name IN ('users', "
                        "'sqlite_sequence')")) {
           pages.push_back(table.longInteger(0));
         }
         ASSERT_EQ(pages.size(), 2);
         std::fstream stream(serverFile, std::ios::in | std::ios::out | std::ios::binary);
         for (const long page : pages) {
           stream.seekp((page - 1) * 4096);
           stream.write(std::string(4096, 'x').data(), 4096);
         }
       },
       false},
  };
  for (const auto& [name, damage, isAccountKept] : damages) {
    SCOPED_TRACE(name);
    play();
    const long lostId = std::stol(user().id());
    std::string damaged;
    server.restart([&] {
      damage();
      damaged = readFile(serverFile).value();
    });
    EXPECT_TRUE(logged.takeWarning("the save cannot be used"));
    logged.takeWarnings({"cannot be read", "cannot be listed", "cannot be made again"});
    EXPECT_TRUE(logged.takeWarning("is kept as"));
    std::vector<Path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(serverFile.parent_path())) {
      if (const std::string name = entry.path().filename();
          name.starts_with("server.db.damaged-") && !name.ends_with("-wal")) {
        kept.push_back(entry.path());
      }
    }
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(readFile(kept[0]), damaged);
    EXPECT_EQ(Sqlite(serverFile).row("PRAGMA integrity_check")->text(0), "ok");

    bool isTold = false;
    user().accountLost.connect(scope, [&] { isTold = true; });
    logIn();
    EXPECT_EQ(user().authorize() == account, isAccountKept);
    // A renewed account takes none of the lost one's coins, purchases or points.
    EXPECT_GE(std::stol(user().id()), lostId);
    EXPECT_EQ(std::stol(user().id()) == lostId, isAccountKept);
    EXPECT_EQ(isTold, !isAccountKept);
    EXPECT_EQ(user().isAccountLost(), !isAccountKept);
    EXPECT_EQ(copies("replaced").size(), isAccountKept ? 0 : 1);
    EXPECT_EQ(player().wallet().money(), MONEY) << "the save keeps all it had";
    // Until the player has closed the notice, each start tells it again.
    restart();
    EXPECT_EQ(user().isAccountLost(), !isAccountKept);
    expectSavesFromNowOn();
    restart([&] {
      server.sql("DELETE FROM users");
      std::filesystem::remove(file());
      for (const Path& copy : copies("replaced")) {
        std::filesystem::remove(copy);
      }
      std::filesystem::remove(kept[0]);
      std::filesystem::remove(kept[0].string() + "-wal");
    });
  }
}

}  // namespace
}  // namespace zq
