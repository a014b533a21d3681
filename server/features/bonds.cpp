// Bonds: a permanent event for every character, a ranked one each month, and the points in them.
#include "core/lists.hpp"
#include "core/text.hpp"
#include "server/api.hpp"
#include "server/month.hpp"

namespace zq::server {

namespace {

// Derives the events from the seeds, the characters and the clock on each request, and stores only
// the points of each user in each event. currentGroups sets the periods, currentEvents crosses
// them with the characters, and askedEvent picks the one that a request names. Ranks and rewards
// are computed from the points when read, so the turn of a month needs no step of its own.
constexpr int RANKS_LISTED = 100;
// Bounds a single addition as well as the total, so their sum is at most 199,999,998 and fits an
// int before it is cut back.
constexpr int MAX_POINTS = 99'999'999;

struct EventGroup {
  /// "permanent" or "monthly": its record in the seed.
  std::string kind;
  // The first part of the event ids under which points are stored: under a changed id, earlier
  // points are no longer found.
  std::string id;
  // Empty for the permanent group, whose records then carry no startAt or endAt.
  std::optional<Month> month;
  // A closed group is still listed and ranked, but takes no more points.
  bool isClosed = false;
};

struct Event {
  std::string id;
  EventGroup group;
  std::string charaId;
  /// The group's seed, worded for the character.
  JsonReader seed;
};

/// The permanent group, this month's and, closed, last month's. The club room's ad of each month
/// names that month's group by its id (content/art/club_room_self_ads.py).
std::vector<EventGroup> currentGroups(const Call& call) {
  // Both monthly groups come from one reading of the clock, so they are always neighbours. In
  // March these are March, open, and February, closed; January's points stay in the table but can
  // no longer be asked for.
  const Month month = Month::current(call.clock);
  return {{"permanent", "bond"},
          {"monthly", month.id(), month},
          {"monthly", month.previous().id(), month.previous(), true}};
}

/// The seed of a group with its "{slots}" filled.
JsonReader worded(const Call& call, const JsonReader& seeds, const EventGroup& group,
                  const JsonReader& chara = {}) {
  // Without a character, as for a group's own record, the character's slots are filled with
  // nothing.
  const Query slots{{"{chara}", chara["charaId"].text("")},
                    {"{name}", chara["name"].text("")},
                    {"{skeleton}", chara["skeleton"].text("")},
                    {"{month}", group.month ? std::to_string(group.month->month) : ""},
                    {"{origin}", call.origin}};
  std::string text = seeds[group.kind].dump();
  for (const auto& [slot, value] : slots) {
    // The value lands inside a JSON string, so it is escaped as one and loses its outer quotes:
    // A"B goes in as A\"B. Unescaped, that quote would end the string early and the parse below
    // would fail.
    const std::string quoted = encodeJson(value);
    text = replaceAll(text, slot, quoted.substr(1, quoted.size() - 2));
  }
  return JsonReader::parse(text, "bonds.json").value();
}

/// An event's id is "<group>/<character>". With `onlyId`, the others are left out.
std::vector<Event> currentEvents(const Call& call, std::optional<std::string> onlyId = {}) {
  const JsonReader seeds = call.seed("bonds.json");
  const auto characters = call.masterData("json/characters.json")["data"].items();
  std::vector<Event> events;
  for (const EventGroup& group : currentGroups(call)) {
    for (const JsonReader& chara : characters) {
      const std::string charaId = chara["charaId"].text();
      const std::string id = group.id + "/" + charaId;
      // Without `onlyId` the id is compared with itself, so it always passes. The test comes
      // before worded, so a request for one event does not fill the seed for all the others.
      if (chara["icon"].exists() && !chara["isGuise"].flag() && onlyId.value_or(id) == id) {
        events.push_back({id, group, charaId, worded(call, seeds, group, chara)});
      }
    }
  }
  return events;
}

// An unknown character, or a month before the last, is answered with 404; what is returned is
// therefore an event of a current group, though perhaps a closed one.
Event askedEvent(const Call& call) {
  const std::vector<Event> found = currentEvents(call, call.text("eventId"));
  refuseUnless(!found.empty(), 404, "not-found");
  return found.front();
}

int pointsOf(const Call& call, long userId, const Event& event) {
  const auto row = call.db.row("SELECT point FROM bond_points WHERE user_id = ? AND event_id = ?",
                               userId, event.id);
  return row ? row->integer(0) : 0;
}

// The record is taken by value, so the dates are added to a copy and not to the seed.
Json withPeriod(Json record, const EventGroup& group) {
  record["eventGroupId"] = group.id;
  if (group.month) {
    record["startAt"] = group.month->startAt();
    record["endAt"] = group.month->endAt();
  }
  return record;
}

/// What the game grants of a level or of a band of ranks.
Json rewardRecord(const std::string& id, const JsonReader& source) {
  Json reward{{"id", id}, {"storyIds", source["characterStoryIds"].texts()}};
  for (const char* key : {"costumeIds", "conversationIds", "stillIds", "unlockCharacterIds"}) {
    reward[key] = source[key].texts();
  }
  return reward;
}

Response listEvents(const Call& call) {
  const long userId = call.userId();
  Json records = Json::array();
  for (const Event& event : currentEvents(call)) {
    Json record = withPeriod(event.seed["event"].raw(), event.group);
    record.update(
        {{"eventId", event.id}, {"charaId", event.charaId}, {"isClosed", event.group.isClosed}});
    records.push_back({{"event", record}, {"sumPoint", pointsOf(call, userId, event)}});
  }
  Json groups = Json::array();
  for (const EventGroup& group : currentGroups(call)) {
    groups.push_back(
        withPeriod(worded(call, call.seed("bonds.json"), group)["group"].raw(), group));
  }
  return Json{{"kizunaEventRecords", records}, {"groups", groups}};
}

/// Answers every reward reached so far, so that a lost reply costs nothing.
Response addPoints(const Call& call) {
  const long userId = call.userId();
  const Event event = askedEvent(call);
  const int added = call.integer("addPoint");
  refuseUnless(added >= 0 && added <= MAX_POINTS, 400, "invalid-point");
  refuseUnless(!event.group.isClosed, 400, "イベントが終了しました");

  // Points beyond the limit are lost without a refusal: 99,999,990 and 20 more give 99,999,999.
  const int sum = std::min(pointsOf(call, userId, event) + added, MAX_POINTS);
  // Adding 0 only asks for the rewards again. It writes no row, so a player without points does
  // not enter the ranking that way.
  if (added > 0) {
    call.db.run("REPLACE INTO bond_points VALUES (?, ?, ?)", userId, event.id, long{sum});
  }
  Json rewards = Json::array();
  for (const JsonReader& level : event.seed["event"]["levels"].items()) {
    if (level["pointCondition"].integer() <= sum) {
      rewards.push_back(rewardRecord(event.id + "/" + level["level"].text(), level));
    }
  }
  return Json{{"kizunaEventRecord", {{"sumPoint", sum}}}, {"rewards", rewards}};
}

// The first band that fits wins, and a rank outside them all gives null. A band without maxRank is
// open-ended, as the rank itself stands in: with minRank 101, rank 5000 passes as 101 <= 5000 <=
// 5000.
Json rankingRewardFor(const Event& event, int rank) {
  for (const JsonReader& band : event.seed["rankingRewards"].items()) {
    if (band["minRank"].integer() <= rank && rank <= band["maxRank"].integer(rank)) {
      return rewardRecord(event.id + "/ranking", band);
    }
  }
  return nullptr;
}

std::vector<std::string> vipsOf(const Call& call, const Event& event) {
  const auto vips = call.seed("vips.json")["data"].items();
  // The result points into `vips`, which is why that list is kept in a variable.
  const JsonReader* vip = findIf(
      vips, [&](const JsonReader& record) { return record["charaId"].text() == event.charaId; });
  return vip ? (*vip)["ownerIds"].texts() : std::vector<std::string>{};
}

/// Equal points share a rank.
Response ranking(const Call& call) {
  const long userId = call.userId();
  const Event event = askedEvent(call);
  // Points of 50, 50 and 30 get the ranks 1, 1 and 3. The user id settles the order within a tie,
  // and points whose user is missing from users are left out by the join.
  const std::vector<SqlRow> rows = call.db.rows(
      "SELECT RANK() OVER (ORDER BY point DESC), user_id, name, point, icon_chara_id "
      "FROM bond_points JOIN users ON users.id = user_id WHERE event_id = ? "
      "ORDER BY point DESC, user_id",
      event.id);
  const std::vector<std::string> vipUserIds = vipsOf(call, event);
  Json reply{{"isClosed", event.group.isClosed},
             {"joinNum", rows.size()},
             {"ranks", Json::array()},
             {"myRank", {{"point", 0}}}};
  // Goes through all the rows, even once the list is full, since the caller may stand below it. A
  // caller without a row keeps the myRank set above: 0 points and no rankNum.
  for (const SqlRow& row : rows) {
    const auto textOrNull = [&](size_t i) { return row.isNull(i) ? Json() : Json(row.text(i)); };
    if (sizeOf(reply["ranks"]) < RANKS_LISTED) {
      reply["ranks"].push_back({{"rankNum", row.integer(0)},
                                {"userId", row.longInteger(1)},
                                {"userName", textOrNull(2)},
                                {"point", row.integer(3)},
                                {"iconCharaId", textOrNull(4)},
                                {"isVip", contains(vipUserIds, row.text(1))}});
    }
    if (row.longInteger(1) == userId) {
      reply["myRank"] = {{"rankNum", row.integer(0)}, {"point", row.integer(3)}};
      // The reward depends on the final rank, so it is told only after the month has closed.
      if (event.group.isClosed) {
        reply["myReward"] = rankingRewardFor(event, row.integer(0));
      }
    }
  }
  return reply;
}

Response listRankingRewards(const Call& call) {
  call.userId();
  const Event event = askedEvent(call);
  return Json{
      {"rankingRewards", {{"eventId", event.id}, {"rewards", event.seed["rankingRewards"].raw()}}}};
}

}  // namespace

void addBonds(Api& api) {
  // The key lets REPLACE overwrite a user's total instead of adding a second row. It starts with
  // event_id, so the ranking, which searches by event alone, can use it too.
  api.tables(
      "CREATE TABLE IF NOT EXISTS bond_points (user_id, event_id, point, PRIMARY KEY (event_id, "
      "user_id))");
  api.get("/kizunaEventRecords", listEvents);
  api.post("/friendPoints", addPoints);
  api.get("/ranking", ranking);
  api.get("/rankingRewards", listRankingRewards);
}

}  // namespace zq::server
