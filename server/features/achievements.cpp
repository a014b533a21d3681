// Achievements, and the VIP statuses that the operators grant.
#include "core/lists.hpp"
#include "server/api.hpp"
#include "server/features.hpp"

namespace zq::server {
namespace {

// Stores for each user which achievements were earned and when, and joins those rows with the
// seed's catalogue on the way out. This lookup is that join for both listing and storing: an id
// the catalogue lacks gives nullopt, which both pass over. The VIP statuses have no table here;
// they are cut from the seed to fit the caller.
std::optional<Json> findAchievement(const JsonReader& catalogue, const std::string& id) {
  for (const JsonReader& achievement : catalogue["data"].items()) {
    if (achievement["id"].text() == id) {
      return achievement.raw();
    }
  }
  return std::nullopt;
}

Response listHistories(const Call& call) {
  // The id is not used further: the rows listed are those of targetUserId, which may be another
  // player.
  call.userId();
  const JsonReader catalogue = call.seed("achievements.json");
  Json histories = Json::array();
  for (const SqlRow& row : call.db.rows(
           "SELECT achievement_id, date FROM achievements WHERE user_id = ? ORDER BY rowid",
           call.integer("targetUserId"))) {
    if (const auto achievement = findAchievement(catalogue, row.text(0))) {
      histories.push_back({{"achievement", *achievement}, {"date", row.text(1)}});
    }
  }
  return histories;
}

// An unknown id is passed over: refusing it would hold back those sent with it for ever.
Response createHistories(const Call& call) {
  const long userId = call.userId();
  const JsonReader catalogue = call.seed("achievements.json");
  Json created = Json::array();
  for (const std::string& id : call.json("achievementIds").texts()) {
    const auto achievement = findAchievement(catalogue, id);
    // The table's UNIQUE pair makes a repeat change no row, so the first date stays and only new
    // achievements are answered. A known new id sent twice in one request is answered once.
    if (achievement && call.db.run("INSERT OR IGNORE INTO achievements VALUES (?, ?, ?)", userId,
                                   id, call.now()) > 0) {
      created.push_back({{"achievement", *achievement}, {"date", call.now()}});
    }
  }
  return Json{{"createdHistories", created}};
}

// A watchword goes only to those who hold its status.
Response listVips(const Call& call) {
  const std::string userId = std::to_string(call.userId());
  Json reply{
      {"ownVips", Json::array()}, {"candidateVips", Json::array()}, {"vipData", Json::array()}};
  for (const JsonReader& vip : call.seed("vips.json")["data"].items()) {
    const Json id{{"vipId", vip["vipId"].raw()}};
    Json record = vip.raw();
    if (contains(vip["ownerIds"].texts(), userId)) {
      reply["ownVips"].push_back(id);
    } else {
      record.erase("shopData");
    }
    if (contains(vip["candidateIds"].texts(), userId)) {
      reply["candidateVips"].push_back(id);
    }
    // These lists name other users, so they are dropped from the copy once the caller has been
    // looked up in them.
    record.erase("ownerIds");
    record.erase("candidateIds");
    reply["vipData"].push_back(record);
  }
  return reply;
}

}  // namespace

void addAchievements(Api& api) {
  api.tables(
      "CREATE TABLE IF NOT EXISTS achievements (user_id, achievement_id, date, UNIQUE (user_id, "
      "achievement_id))");
  api.get("/achievementHistories", listHistories);
  api.post("/achievementHistories", createHistories);
  api.get("/vips", listVips);
}

}  // namespace zq::server
