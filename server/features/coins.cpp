// Coin accounts, the products that coins buy, and purchases. A balance is the sum of its records;
// the record of a purchase names its zougenId, so that a game whose reply was lost can tell it.
#include "server/features/coins.hpp"

#include "server/features/versions.hpp"

namespace zq::server {

namespace {

// Keeps coins as a ledger: grantCoins appends a record, and this sum is the only source of a
// balance, both for the check before a purchase and for the passbook shown to the player. A
// purchase first claims its zougenId, then checks the product's one-time rule and the funds, and
// only then writes its negative record.
Coins balance(const Call& call, long userId) {
  // A sum without GROUP BY gives one row even for a user with no records, so value() has something
  // to return.
  const SqlRow sums =
      call.db.row("SELECT sum(free), sum(paid) FROM coin_records WHERE user_id = ?", userId)
          .value();
  return {sums.integer(0), sums.integer(1)};
}

JsonReader findProduct(const Call& call, const std::string& id) {
  for (const JsonReader& product : call.seed("products.json").items()) {
    if (product["productIdentifier"].text() == id) {
      return product;
    }
  }
  throw Refusal{404, "product_not_found"};
}

Response purchase(const Call& call) {
  const long userId = call.userId();
  const JsonReader product = findProduct(call, call.text("productIdentifier"));
  // The UNIQUE pair lets an id through once for each user; the same id from another user is no
  // duplicate.
  const bool isNewId = call.db.run("INSERT OR IGNORE INTO purchase_ids VALUES (?, ?)", userId,
                                   call.text("zougenId")) > 0;
  refuseUnless(isNewId, 409, "duplicated_zougen_id");

  // This text is also how an earlier purchase is recognised: if its form changed, one-time
  // products already bought could be bought again.
  const std::string abstract = "purchase:" + call.text("productIdentifier");
  const auto earlier = call.db.row("SELECT 1 FROM coin_records WHERE user_id = ? AND abstract = ?",
                                   userId, abstract);
  refuseUnless(!earlier || !product["isOneTime"].flag(), 409, "already_purchased");

  const Coins held = balance(call, userId);
  const int price = product["price"].integer();
  refuseUnless(price <= held.free + held.paid, 402, "coin_shortage");
  // Free coins go first. With a price of 100, 30 free and 90 paid, the record holds -30 and -70.
  // The check above ensures that the paid coins cover the rest.
  const int fromFree = std::min(price, held.free);
  grantCoins(call, userId, {.free = -fromFree, .paid = fromFree - price}, abstract,
             call.text("zougenId"));
  return Json{{"coinPassbook", coinPassbook(call, userId)}};
}

}  // namespace

void grantCoins(const Call& call, long userId, Coins coins, const std::string& abstract,
                const std::optional<std::string>& zougenId) {
  // A grant without a zougenId stores NULL, and the passbook then leaves the key out.
  call.db.run(
      "INSERT INTO coin_records (user_id, free, paid, abstract, created_at, zougen_id) "
      "VALUES (?, ?, ?, ?, ?, ?)",
      userId, coins.free, coins.paid, abstract, call.now(),
      zougenId ? Sqlite::Value(*zougenId) : Sqlite::Value());
}

Json coinPassbook(const Call& call, long userId) {
  Json records = Json::array();
  for (const SqlRow& row : call.db.rows(
           "SELECT abstract, created_at, zougen_id FROM coin_records WHERE user_id = ?", userId)) {
    Json record{{"abstract", row.text(0)}, {"createdAt", row.text(1)}};
    if (!row.isNull(2)) {
      record["zougenId"] = row.text(2);
    }
    records.push_back(std::move(record));
  }
  const Coins held = balance(call, userId);
  return {{"freeBalance", held.free}, {"paidBalance", held.paid}, {"records", records}};
}

void addCoins(Api& api) {
  // zougen_id is not among these columns, so new files get it from the step below just as older
  // ones do. The table must exist by then.
  api.tables(R"(CREATE TABLE IF NOT EXISTS coin_records (user_id, free, paid, abstract, created_at);
                CREATE TABLE IF NOT EXISTS purchase_ids (user_id, id, UNIQUE (user_id, id)))");
  // Files of earlier versions lack the purchases' ids.
  api.withDatabase([](Sqlite& db) {
    // Adding a column that exists is an error in SQLite, so a file that has it is left alone.
    if (!db.row("SELECT 1 FROM pragma_table_info('coin_records') WHERE name = 'zougen_id'")) {
      db.runScript("ALTER TABLE coin_records ADD COLUMN zougen_id");
    }
  });
  api.get("/vantor_products", [](const Call& call) -> Response {
    requireCurrentClient(call);
    return call.seed("products.json").raw();
  });
  api.get("/coinPassbook", [](const Call& call) {
    return Json{{"coinPassbook", coinPassbook(call, call.userId())}};
  });
  api.post("/productPurchases", purchase);
}

}  // namespace zq::server
