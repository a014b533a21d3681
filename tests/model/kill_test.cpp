// The save against a process that is killed at any moment: a child plays saving work against the
// real local server, the parent kills it and opens what it left in a fresh game. ZQ_KILLS sets how
// many kills a run makes.
#include <set>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "model/character.hpp"
#include "model/character_log.hpp"
#include "model/club_room/fukubiki.hpp"
#include "model/game_manager.hpp"
#include "model/game_progress.hpp"
#include "model/item_bag.hpp"
#include "model/preference.hpp"
#include "model/product_item_bag.hpp"
#include "model/tutorial.hpp"
#include "model/wallet.hpp"
#include "support/online_fixture.hpp"
#include "util/patcher/downloader.hpp"

extern char** environ;

namespace zq {
namespace {

constexpr char PIPE_VARIABLE[] = "ZQ_KILL_PIPE";
constexpr char SEED_VARIABLE[] = "ZQ_KILL_SEED";
constexpr char LEDGER_TABLE[] = "kill_ledger";
constexpr char INSTALLING[] = "installing";
/// Begins the line that names the work that the child starts.
constexpr char DOING[] = "doing ";
/// Begins the line sent as a restore is asked for, with the save that the device holds and the one
/// that it is to be given.
constexpr char RESTORING[] = "restoring ";
/// The restore has answered, one way or the other, and the game has started again.
constexpr char RESTORED[] = "restored";
/// Sent by the server as it has taken a purchase's price, before the game has its reply.
constexpr char CHARGED[] = "charged";
/// A purchase's reply was lost after the server took the price; the passbook is asked for next.
constexpr char REPLY_LOST[] = "reply lost";
/// The server has restored, but its reply was lost: the device holds the old save, and its player
/// reads the failure before entering the code again.
constexpr char RESTORE_UNANSWERED[] = "restore unanswered";
/// A purchase is held by the server as a code or a restore is asked for, which waits for it or is
/// refused.
constexpr char PURCHASE_OUT[] = "purchase out";
/// A restore is held by the server as a purchase is asked for, which is refused.
constexpr char RESTORE_OUT[] = "restore out";
constexpr char PRODUCT[] = "マネー小";
constexpr int PRODUCT_MONEY = 3000;
constexpr int PRODUCT_PRICE = 100;
constexpr int WELCOME_COINS = 100'000;
constexpr int EARNED_TICKETS = 30;
constexpr int EARNED_MONEY = 100;
/// Enough for a kill to fall within an install now and then.
constexpr int PATCH_FILES = 30;
/// How long after a restore is asked for a kill aimed at it may come, in microseconds.
constexpr int RESTORE_SPREAD_US = 300'000;
/// The same after a charge, so that a kill falls before the goods are paid in or just after.
constexpr int CHARGE_SPREAD_US = 3'000;
/// How long a player reads of a failed restore before entering the code again, in microseconds:
/// long enough for a kill aimed at that moment to fall within it.
constexpr int READING_US = 1'000'000;
/// How long a purchase or a restore is held by the server while the other is asked for, in
/// microseconds: a kill aimed at that moment falls within it about half the time.
constexpr int HELD_US = 20'000;

/// What the child has earned and spent by its own count, saved with each change that it counts.
struct Ledger {
  static Ledger read(const JsonReader& json) {
    Ledger ledger{json["tickets"].integer(0), json["money"].integer(0),
                  json["drawCost"].integer(0)};
    for (const auto& [id, count] : json["prizes"].members()) {
      ledger.prizes[id] = count.integer();
    }
    return ledger;
  }
  Json toJson() const {
    return {{"tickets", tickets}, {"money", money}, {"drawCost", drawCost}, {"prizes", prizes}};
  }

  int tickets = 0;
  int money = 0;
  int drawCost = 0;
  /// How often each prize was drawn, by its lottery id.
  std::map<std::string, int> prizes;
};

/// The documents of a save as its file holds them, by table. The downloaded files describe the
/// device and never travel, and a document emptied by a restore counts as absent.
Json savedTables(const Path& file) {
  Sqlite db(file);
  Json tables = Json::object();
  for (const SqlRow& table : db.rows("SELECT name FROM sqlite_master WHERE type = 'table'")) {
    const std::string name = table.text(0);
    if (name == Database::FILES_TABLE) {
      continue;
    }
    const auto row = db.row(fmt::format(R"(SELECT data FROM "{}" WHERE id = 1)", name));
    if (row && !row->isNull(0)) {
      if (Json document = Json::parse(row->text(0)); document != Json::object()) {
        tables[name] = std::move(document);
      }
    }
  }
  return tables;
}

/// A save as a restore writes it, but for the account's token, which it hands out afresh: without
/// empty documents, and with the account's id as a number.
Json asRestored(Json save) {
  for (auto table = save.begin(); table != save.end();) {
    table = *table == Json::object() ? save.erase(table) : std::next(table);
  }
  if (save.contains("user")) {
    Json& user = save["user"];
    user.erase("token");
    if (user.contains("id") && user["id"].is_string()) {
      user["id"] = std::stol(user["id"].get<std::string>());
    }
  }
  return save;
}

class Player : public OnlineFixture {
protected:
  Ledger ledger() {
    player().db.createTable(LEDGER_TABLE);
    return Ledger::read(player().db.select(LEDGER_TABLE));
  }

  VantorProduct product() {
    for (const VantorProduct& each :
         files.loadJson("server/products.json").list(VantorProduct::read)) {
      if (each.productIdentifier == PRODUCT) {
        return each;
      }
    }
    fail("no such product");
  }

  /// As the game loads them at each start; a restored save pays from them what it had not paid.
  void loadProducts() {
    user().coinPassbook.setProducts(
        files.loadJson("server/products.json").list(VantorProduct::read));
  }

  std::string patchFile(const std::string& name) {
    return readFile(dir.path() / "json" / name).value_or("none");
  }
};

/// Started by the test below, in a process of its own.
class KillChild : public Player {
protected:
  void report(const std::string& line) {
    const std::string text = line + "\n";
    std::ignore = write(std::stoi(std::getenv(PIPE_VARIABLE)), text.data(), text.size());
  }

  void earn() {
    player().db.transaction([&] {
      player().wallet().earn({.fukubikiken = EARNED_TICKETS, .money = EARNED_MONEY});
      Ledger counted = ledger();
      counted.tickets += EARNED_TICKETS;
      counted.money += EARNED_MONEY;
      player().db.update(LEDGER_TABLE, counted.toJson());
    });
  }

  /// A batch that a kill left between its draw and its commit is offered again and kept, before
  /// any work is reported.
  void keepLeftPrizes() {
    FukubikiBoxes boxes(services);
    Fukubiki(player(), boxes).commit();
  }

  void draw() {
    FukubikiBoxes boxes(services);
    Fukubiki lottery(player(), boxes);
    const int cost = Fukubiki::ticketsFor(Fukubiki::MULTI_DRAW_NUM, settings);
    if (player().wallet().fukubikiken() < cost) {
      return;
    }
    std::vector<std::string> prizes;
    lottery.drawn.connect(scope, [&](const Fukubiki::Batch& batch) {
      for (const Product* prize : batch.drawItems) {
        prizes.push_back(prize->fukubikiProductId);
      }
    });
    player().db.transaction([&] {
      lottery.draw("ノーマル1", false);
      Ledger counted = ledger();
      counted.drawCost += cost;
      for (const std::string& prize : prizes) {
        ++counted.prizes[prize];
      }
      player().db.update(LEDGER_TABLE, counted.toJson());
    });
    lottery.commit();
  }

  /// One purchase in three loses its reply, and the player then opens the shop again, whose
  /// passbook brings the goods.
  void buy() {
    if (user().coinPassbook.getBalance() < PRODUCT_PRICE) {
      return;
    }
    const bool losesReply = random.between(1, 3) == 1;
    if (losesReply) {
      server.loseReply("/productPurchases");
    }
    user().purchaseVantorProduct(product());
    settle();
    if (losesReply) {
      server.heal();
      report(REPLY_LOST);
      user().syncCoinPassbook();
      settle();
    }
  }

  /// Whether a purchase is now held by the server, its goods due when it is let go.
  bool holdPurchase() {
    if (random.between(0, 2) != 0 || user().coinPassbook.getBalance() < PRODUCT_PRICE) {
      return false;
    }
    server.stall("/productPurchases");
    user().purchaseVantorProduct(product());
    settle();
    report(PURCHASE_OUT);
    return true;
  }

  /// After the save was uploaded, now and then with the reply lost and no passbook asked for: the
  /// copy that the restore brings back has not paid it, nor does the device await it any more.
  void buyAfterTheUpload() {
    const int way = random.between(0, 2);
    if (way == 0 || user().coinPassbook.getBalance() < PRODUCT_PRICE) {
      return;
    }
    if (way == 2) {
      server.loseReply("/productPurchases");
    }
    user().purchaseVantorProduct(product());
    settle();
    server.heal();
  }

  /// The code waits for a purchase that is out, and its save carries the goods.
  void createCode() {
    const bool isHeld = holdPurchase();
    user().createHandoverCode(scope, "kill_test", noted());
    if (isHeld) {
      settle();
      require(result == "pending", "the code waits for the purchase");
      usleep(HELD_US);
      server.heal();
    }
  }

  /// A restore asked for while a purchase is out is refused; once the purchase has answered, the
  /// save with its goods is uploaded for the restore to bring back.
  void restoreWhilePurchasing() {
    if (!holdPurchase()) {
      return;
    }
    user().handover(scope, user().handoverId(), user().handoverCode(), noted());
    require(result == User::ERR_PURCHASE_OUT, "the restore is refused");
    usleep(HELD_US);
    server.heal();
    settle();
    user().uploadGameData();
    settle();
  }

  /// A purchase asked for while the restore is out is refused, and charges nothing.
  void purchaseWhileRestoring() {
    server.stall("/handover");
    user().handover(scope, user().handoverId(), user().handoverCode(), noted());
    settle();
    report(RESTORE_OUT);
    std::string answer = "none";
    user().purchaseAnswered.once(
        scope, [&](const PurchaseResult& purchase) { answer = purchase.errorCode; });
    user().purchaseVantorProduct(product());
    require(answer == User::ERR_HANDOVER_OUT, "the purchase is refused");
    usleep(HELD_US);
    server.heal();
    settle();
  }

  /// To this device itself, which earns meanwhile, so that what it holds differs from what it is
  /// given. Now and then a purchase is out as the code or the restore is asked for, or asked for
  /// while the restore is out.
  void handOver() {
    createCode();
    if (settled() != "ok") {
      return;
    }
    restoreWhilePurchasing();
    buyAfterTheUpload();
    earn();
    const Json uploaded = Json::parse(
        server.sql(fmt::format("SELECT game_data FROM users WHERE id = {}", user().id()))
            .at(0)
            .text(0));
    report(RESTORING + encodeJson({{"old", savedTables(player().db.file())},
                                   {"new", uploaded},
                                   {"id", user().handoverId()},
                                   {"code", user().handoverCode()}}));
    const int way = random.between(0, 3);
    const bool isReplyLost = way <= 1;
    if (isReplyLost) {
      server.loseReply("/handover");
    }
    if (way == 2) {
      purchaseWhileRestoring();
    } else {
      user().handover(scope, user().handoverId(), user().handoverCode(), noted());
      settle();
    }
    if (isReplyLost) {
      server.heal();
      report(RESTORE_UNANSWERED);
      usleep(READING_US);
      user().handover(scope, user().handoverId(), user().handoverCode(), noted());
      settle();
    }
    // The old run lingers on the restored save, so that kills fall there too.
    usleep(RESTORE_SPREAD_US / 3);
    restart();
    report(RESTORED);
    loadProducts();
    logIn();
  }

  void installPatch(int round) {
    const std::string patch = fmt::format("kill{}", round);
    // The resource server serves a path from the first patch that has it.
    std::error_code ignored;
    std::filesystem::remove_all(server.options.dataDir / "patches", ignored);
    for (int file = 0; file < PATCH_FILES; ++file) {
      server.publish(patch, fmt::format("json/kill_{}.json", file), fmt::format("[{}]", round));
    }
    PatchStore store(dir.path(), player().db);
    ScriptDownloader downloader(scheduler, http, store,
                                {settings.resUrlBase, dir.path() / "tmp/patches"});
    // The install follows the last file at once, and a kill may be aimed at it.
    downloader.download({{"kill", patch}}, {.onProgress = [this](int count, int max) {
                          if (count == max) {
                            report(INSTALLING);
                          }
                        }});
    settle();
  }
};

TEST_F(KillChild, DISABLED_Plays) {
  random = Random(std::stoul(std::getenv(SEED_VARIABLE)));
  server.afterServing("/productPurchases", [this] { report(CHARGED); });
  loadProducts();
  logIn();
  keepLeftPrizes();
  report("ready");
  const pid_t parent = getppid();
  for (int round = 0; getppid() == parent; ++round) {
    const int work = random.between(1, 6);
    report(DOING + std::string(work <= 2   ? "a save"
                               : work == 3 ? "a draw"
                               : work == 4 ? "a purchase"
                               : work == 5 ? "a handover"
                                           : "a patch"));
    switch (work) {
      case 1:
      case 2:
        earn();
        break;
      case 3:
        draw();
        break;
      case 4:
        buy();
        break;
      case 5:
        handOver();
        break;
      default:
        installPatch(round);
    }
    report(encodeJson(ledger().toJson()));
  }
}

/// A child's report, line by line.
class Reports {
public:
  explicit Reports(int pipe) : pipe_(pipe) {}
  ~Reports() { close(pipe_); }

  /// The next line, or nothing when none came in time or the child has gone.
  std::optional<std::string> next(std::chrono::milliseconds timeout) {
    while (buffer_.find('\n') == std::string::npos) {
      pollfd watched{.fd = pipe_, .events = POLLIN, .revents = 0};
      if (poll(&watched, 1, static_cast<int>(timeout.count())) <= 0) {
        return std::nullopt;
      }
      char chunk[4096];
      const ssize_t count = read(pipe_, chunk, sizeof chunk);
      if (count <= 0) {
        return std::nullopt;
      }
      buffer_.append(chunk, count);
    }
    const size_t end = buffer_.find('\n');
    std::string line = buffer_.substr(0, end);
    buffer_.erase(0, end + 1);
    return line;
  }

private:
  int pipe_;
  std::string buffer_;
};

class SaveUnderKill : public Player {
protected:
  /// Runs the child in the test's folder and answers its process id and the end of its pipe.
  std::pair<pid_t, int> startChild(int seed) {
    int ends[2];
    require(pipe(ends) == 0, "no pipe");
    std::vector<std::string> variables{fmt::format("ZQ_TEST_DIR={}", dir.path().string()),
                                       fmt::format("{}={}", PIPE_VARIABLE, ends[1]),
                                       fmt::format("{}={}", SEED_VARIABLE, seed)};
    for (char** variable = environ; *variable; ++variable) {
      variables.emplace_back(*variable);
    }
    std::vector<char*> environment;
    for (std::string& variable : variables) {
      environment.push_back(variable.data());
    }
    environment.push_back(nullptr);
    std::string filter = "--gtest_filter=KillChild.DISABLED_Plays";
    std::string disabled = "--gtest_also_run_disabled_tests";
    std::string quiet = "--gtest_brief=1";
    std::string program = "/proc/self/exe";
    char* arguments[] = {program.data(), filter.data(), disabled.data(), quiet.data(), nullptr};
    const pid_t child = fork();
    if (child == 0) {
      close(ends[0]);
      execve(program.c_str(), arguments, environment.data());
      _exit(127);
    }
    close(ends[1]);
    return {child, ends[0]};
  }

  /// What a fresh game finds in the folder, against what the child said it had done. `restoring`
  /// holds the saves of a handover that the kill cut off.
  void check(const Ledger& reported, const std::optional<Json>& restoring) {
    const int due = chargedAndDue();
    if (restoring) {
      checkHandover(*restoring);
    }
    for (const Path& folder : {dir.path() / "db", dir.path() / "server"}) {
      for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".db") {
          EXPECT_EQ(Sqlite(entry.path()).row("PRAGMA integrity_check")->text(0), "ok")
              << entry.path();
        }
      }
    }
    if (restoring) {
      askAgainIfMovedAway(*restoring);
    }
    const int unpaid = chargedAndUnpaid();
    restart();
    player().itemBag();
    player().productItemBag();
    player().characters();
    player().characterLogs();
    player().gameProgress("main");
    player().gameManager();
    player().preference();
    player().tutorial();

    const Ledger saved = ledger();
    EXPECT_GE(saved.tickets, reported.tickets);
    EXPECT_GE(saved.money, reported.money);
    EXPECT_GE(saved.drawCost, reported.drawCost);
    EXPECT_EQ(player().wallet().fukubikiken(), saved.tickets - saved.drawCost);
    checkPrizes(saved, reported);

    // The purchases whose replies were lost are asked again at the login.
    if (!user().id().empty()) {
      loadProducts();
      logIn();
      settle();
      const int bought = server
                             .sql(fmt::format("SELECT count(*) FROM coin_records WHERE user_id = "
                                              "{} AND abstract = 'purchase:{}'",
                                              user().id(), PRODUCT))
                             .at(0)
                             .integer(0);
      EXPECT_EQ(user().coinPassbook.getBalance(), WELCOME_COINS - bought * PRODUCT_PRICE);
      EXPECT_EQ(player().wallet().money(), saved.money + bought * PRODUCT_MONEY);
      EXPECT_EQ(chargedAndDue(), 0) << "what the server charged is paid in";
      EXPECT_EQ(chargedAndUnpaid(), 0) << "what a restored save had not paid is paid in";
      figures_.purchases = std::max(figures_.purchases, bought);
      figures_.paidAfterTheKill += due;
      figures_.paidAfterARestore += unpaid;
    }
    PatchStore store(dir.path(), player().db);
    for (int file = 1; file < PATCH_FILES; ++file) {
      EXPECT_EQ(patchFile(fmt::format("kill_{}.json", file)), patchFile("kill_0.json"))
          << "a patch is installed whole";
    }
    figures_.draws = std::max(figures_.draws, saved.drawCost);
    restart();
  }

  /// Purchases that the save holds as sent and the server as carried out: the kill fell between the
  /// charge and the payment, or after a lost reply.
  int chargedAndDue() {
    const Json saved = savedTables(player().db.file());
    if (!saved.contains(CoinPassbook::PENDING_TABLE) || !saved.contains("user")) {
      return 0;
    }
    const Json& id = saved["user"]["id"];
    const std::string userId = id.is_string() ? id.get<std::string>() : id.dump();
    int due = 0;
    for (const Json& purchase : saved[CoinPassbook::PENDING_TABLE]) {
      due += sizeOf(server.sql(
          fmt::format("SELECT 1 FROM coin_records WHERE user_id = {} AND zougen_id = '{}'", userId,
                      purchase["zougenId"].get<std::string>())));
    }
    return due;
  }

  /// Purchases that the server carried out and the save neither has paid nor awaits: those made
  /// after the copy that a restore brought back. A save without the account's list knows none.
  int chargedAndUnpaid() {
    const Json saved = savedTables(player().db.file());
    if (!saved.contains("user") || !saved["user"].contains("id")) {
      return 0;
    }
    const Json& id = saved["user"]["id"];
    const std::string userId = id.is_string() ? id.get<std::string>() : id.dump();
    std::set<std::string> known;
    const Json paid = saved.value(CoinPassbook::PAID_TABLE, Json::object());
    if (paid.value("userId", Json()) == userId) {
      for (const Json& zougenId : paid.value("zougenIds", Json::array())) {
        known.insert(zougenId.get<std::string>());
      }
    }
    for (const Json& purchase : saved.value(CoinPassbook::PENDING_TABLE, Json::array())) {
      known.insert(purchase["zougenId"].get<std::string>());
    }
    int unpaid = 0;
    for (const SqlRow& row : server.sql(fmt::format(
             "SELECT zougen_id FROM coin_records WHERE user_id = {} AND zougen_id IS NOT NULL",
             userId))) {
      unpaid += known.contains(row.text(0)) ? 0 : 1;
    }
    return unpaid;
  }

  /// The device holds the save that it had or the one that it was given, whole.
  void checkHandover(const Json& saves) {
    const Json found = savedTables(player().db.file());
    ASSERT_NE(asRestored(saves["old"]), asRestored(saves["new"]))
        << "the device earned after the upload";
    if (found == saves["old"]) {
      ++figures_.handoversKept;
    } else {
      EXPECT_EQ(asRestored(found).dump(), asRestored(saves["new"]).dump())
          << "a handover is done whole";
      ++figures_.handoversDone;
    }
  }

  /// A restore that the server made but whose reply the kill took leaves the old save, which the
  /// server now refuses; the player enters the code again and is given the save.
  void askAgainIfMovedAway(const Json& restoring) {
    restart();
    user().login(scope, noted());
    if (settled() == User::ERR_OLD_DEVICE) {
      user().handover(scope, restoring["id"], restoring["code"], noted());
      EXPECT_EQ(settled(), "ok") << "the code works again on the device that restored";
      ++figures_.handoversAskedAgain;
    }
  }

  /// Every prize of a draw is owned, but for the batch that a kill left between its draw and its
  /// commit, which the lottery offers again; and every ten tickets spent drew ten prizes.
  void checkPrizes(const Ledger& saved, const Ledger& reported) {
    FukubikiBoxes boxes(services);
    Fukubiki lottery(player(), boxes);
    std::map<std::string, int> offered;
    lottery.drawn.connect(scope, [&](const Fukubiki::Batch& batch) {
      for (const Product* prize : batch.drawItems) {
        ++offered[prize->fukubikiProductId];
      }
    });
    lottery.restore();
    for (const auto& [id, count] : offered) {
      EXPECT_LE(count, saved.prizes.contains(id) ? saved.prizes.at(id) : 0)
          << id << " is offered again but was not drawn";
    }
    // Prizes of different lottery ids may stand for one item.
    std::map<std::pair<std::string, std::string>, std::pair<const Product*, int>> granted;
    int drawn = 0;
    for (const auto& [id, count] : saved.prizes) {
      SCOPED_TRACE(id);
      EXPECT_GE(count - offered[id], reported.prizes.contains(id) ? reported.prizes.at(id) : 0)
          << "a draw reported as done has its prizes";
      const Product* prize = boxes.findByProducts(id);
      ASSERT_NE(prize, nullptr);
      auto& [item, owed] = granted[{prize->productType, prize->productId}];
      item = prize;
      owed += count - offered[id];
      drawn += count;
    }
    for (const auto& [key, item] : granted) {
      const auto& [prize, owed] = item;
      SCOPED_TRACE(prize->productId);
      if (prize->bg) {
        EXPECT_EQ(player().itemBag().bgBag.howManyNumber(prize->productId), owed);
      } else if (prize->costume) {
        EXPECT_EQ(player().itemBag().costumeBag.howManyNumber(prize->productId), owed);
      } else {
        EXPECT_EQ(player().characterLogs().isOwnClubRoomLine(prize->conversation->getMainChara(),
                                                             prize->productId),
                  owed > 0);
      }
    }
    const int cost = Fukubiki::ticketsFor(Fukubiki::MULTI_DRAW_NUM, settings);
    EXPECT_EQ(drawn, saved.drawCost / cost * Fukubiki::MULTI_DRAW_NUM);
    EXPECT_EQ(saved.drawCost % cost, 0);
    figures_.prizes = std::max(figures_.prizes, drawn);
  }

  struct Figures {
    int purchases = 0;
    int draws = 0;
    int prizes = 0;
    int handoversKept = 0;
    int handoversDone = 0;
    int handoversAskedAgain = 0;
    int paidAfterTheKill = 0;
    int paidAfterARestore = 0;
  } figures_;
};

TEST_F(SaveUnderKill, NothingReportedIsLostAndNothingIsPaidTwice) {
  const char* wanted = std::getenv("ZQ_KILLS");
  const int kills = wanted ? std::stoi(wanted) : 12;
  const char* given = std::getenv(SEED_VARIABLE);
  const unsigned seed = given ? std::stoul(given) : 1;
  random = Random(seed);
  std::cout << fmt::format("{}={}\n", SEED_VARIABLE, seed);
  server.seed("accounts.json",
              fmt::format(R"({{"countryCode": "JP", "welcomeCoins": {}}})", WELCOME_COINS));
  int reports = 0;
  int unansweredKills = 0;
  std::map<std::string, int> killedIn;
  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE(kill);
    Ledger reported;
    std::string doing = "nothing";
    std::optional<Json> restoring;
    const auto take = [&](const std::string& line) {
      if (line == RESTORE_UNANSWERED) {
        doing = "a restore whose reply was lost";
        return;
      }
      if (line == RESTORE_OUT) {
        doing = "a purchase asked for while a restore is out";
        return;
      }
      restoring.reset();
      if (line.starts_with(DOING)) {
        doing = line.substr(std::strlen(DOING));
      } else if (line == INSTALLING) {
        doing = "a patch's install";
      } else if (line.starts_with(RESTORING)) {
        doing = "a handover's restore";
        restoring = Json::parse(line.substr(std::strlen(RESTORING)));
      } else if (line == RESTORED) {
        doing = "a handover's new start";
      } else if (line == CHARGED) {
        doing = "a purchase's payment";
      } else if (line == REPLY_LOST) {
        doing = "a purchase whose reply was lost";
      } else if (line == PURCHASE_OUT) {
        doing = "a handover asked for while a purchase is out";
      } else {
        reported = Ledger::read(readJson(line));
        ++reports;
        doing = "nothing";
      }
    };
    // The child's own server has the folder while it plays: two servers cannot share one.
    server.restart([&] {
      const auto [child, pipe] = startChild(seed * 1000 + kill);
      Reports lines(pipe);
      ASSERT_EQ(lines.next(60s), "ready");
      // Some kills wait for an install or for a restore, the others come at any moment. One aimed
      // at a restore falls before, within or after the server's part; one aimed at a restore whose
      // reply was lost leaves the account moved away from the save that the device still holds.
      // One aimed at a purchase or a restore that is out falls while the other is asked for, or
      // as the one out answers.
      const int aim = random.between(0, 9);
      const std::string aimedAt = aim <= 1   ? INSTALLING
                                  : aim == 2 ? RESTORING
                                  : aim == 3 ? CHARGED
                                  : aim == 4 ? RESTORE_UNANSWERED
                                  : aim == 5 ? PURCHASE_OUT
                                  : aim == 6 ? RESTORE_OUT
                                             : "";
      for (int round = random.between(0, 12); round > 0 || !aimedAt.empty();) {
        const auto line = lines.next(30s);
        ASSERT_TRUE(line);
        take(*line);
        if (!aimedAt.empty() && line->starts_with(aimedAt)) {
          break;
        }
        round -= line->starts_with(DOING) ? 0 : 1;
      }
      unansweredKills += aimedAt == RESTORE_UNANSWERED;
      if (aimedAt != INSTALLING && aimedAt != RESTORE_UNANSWERED) {
        const bool isHeld = aimedAt == PURCHASE_OUT || aimedAt == RESTORE_OUT;
        usleep(random.between(0, aimedAt.empty()      ? 20'000
                                 : aimedAt == CHARGED ? CHARGE_SPREAD_US
                                 : isHeld             ? 2 * HELD_US
                                                      : RESTORE_SPREAD_US));
      }
      ::kill(child, SIGKILL);
      int status = 0;
      waitpid(child, &status, 0);
      ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";
      while (const auto line = lines.next(0ms)) {
        take(*line);
      }
    });
    if (HasFatalFailure()) {
      return;
    }
    ++killedIn[doing];
    check(reported, restoring);
  }
  int purchaseKills = 0;
  for (const auto& [doing, count] : killedIn) {
    purchaseKills += doing.starts_with("a purchase") ? count : 0;
  }
  EXPECT_GE(figures_.handoversAskedAgain, unansweredKills)
      << "a kill after a lost restore leaves the account moved away";
  std::cout << fmt::format(
      "{} kills after {} reports; {} coin purchases, {} kills in a purchase, which left {} charged "
      "with their goods due, each then paid once; {} charged after the copy that a restore brought "
      "back, each then paid once; {} tickets drawn for {} prizes; {} handovers cut off with the "
      "old save kept ({} of them asked again) and {} with the new one\n",
      kills, reports, figures_.purchases, purchaseKills, figures_.paidAfterTheKill,
      figures_.paidAfterARestore, figures_.draws, figures_.prizes, figures_.handoversKept,
      figures_.handoversAskedAgain, figures_.handoversDone);
  for (const auto& [doing, count] : killedIn) {
    std::cout << fmt::format("  {} killed in {}\n", count, doing);
  }
}

}  // namespace
}  // namespace zq
