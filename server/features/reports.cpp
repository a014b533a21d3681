// The error-report endpoint and the issue tracker.
#include "core/digest.hpp"
#include "server/features/pages.hpp"
#include "server/token_mask.hpp"

namespace zq::server {

namespace {

constexpr int KEPT_REPORTS = 1000;

Response storeReport(const Call& call) {
  const TokenMask mask(call);
  call.db.run("INSERT INTO error_reports (message, fields, created_at) VALUES (?, ?, ?)",
              mask(call.text("message")), encodeJson(mask.keep(call.keys)), call.now());
  // Called after the insert, so that the new report is already in the table when the oldest are
  // dropped.
  forgetOldest(call, "error_reports", KEPT_REPORTS);
  return Response::ok();
}

// Both secrets are checked before anything is stored. The name and description are masked on the
// way in, so showCard reads back the masked text.
Response createCard(const Call& call) {
  requireSecret(call.text("key"), call.options.secrets.trackerKey);
  requireSecret(call.text("token"), call.options.secrets.trackerToken);
  const std::string id = randomToken(12);
  const TokenMask mask(call);
  call.db.run("INSERT INTO tracker_cards VALUES (?, ?, ?, ?)", id, call.text("idList"),
              mask(call.text("name")), mask(call.text("desc")));
  // This path has to match the route that addReports gives to showCard.
  return Json{{"id", id}, {"url", call.origin + "/tracker/cards/" + id}};
}

Response showCard(const Call& call) {
  const auto card =
      call.db.row("SELECT name, description FROM tracker_cards WHERE id = ?", call.rest);
  refuseUnless(card.has_value(), 404, "not-found");
  return page(call, "tracker_card", {{"name", card->text(0)}, {"desc", card->text(1)}});
}

}  // namespace

void addReports(Api& api) {
  // The insert into error_reports names its columns and leaves id to SQLite. The one into
  // tracker_cards names none, so it depends on the column order here.
  api.tables(
      R"(CREATE TABLE IF NOT EXISTS error_reports (id INTEGER PRIMARY KEY, message, fields, created_at);
                CREATE TABLE IF NOT EXISTS tracker_cards (id, list_id, name, description))");
  api.post("/cgame/kv/error_reports.php", storeReport);
  api.post("/tracker/1/cards", createCard);
  api.get("/tracker/cards/*", showCard);
}

}  // namespace zq::server
