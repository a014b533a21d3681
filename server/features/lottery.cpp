// The lottery's side of the server: the log of draws, and a point campaign for every month.
#include "core/lists.hpp"
#include "core/text.hpp"
#include "server/api.hpp"
#include "server/month.hpp"

namespace zq::server {

namespace {

// Answers one point campaign, built on each request from the seed, the boxes of the master data
// and the current month, and keeps a log of the actions sent in. The campaign takes its id and
// period from the month, so a new one begins each month without any stored state. The log is not
// read when the campaign is built.
constexpr int KEPT_LOGS = 1000;

/// Every prize of the campaign's boxes is a target.
Json targetsOf(const Call& call, const JsonReader& seed) {
  Json targets = Json::array();
  for (const JsonReader& box : call.masterData("json/fukubiki_boxes.json")["data"].items()) {
    // The seed chooses the boxes by id; the prizes of the others earn no points.
    if (!contains(seed["boxIds"].texts(), box["boxId"].text())) {
      continue;
    }
    for (const JsonReader& product : box["products"].items()) {
      targets.push_back({{"targetType", "fukubiki"},
                         {"targetId", product["fukubikiProductId"].text()},
                         {"point", seed["point"].integer()},
                         {"pointAtDuplication", seed["pointAtDuplication"].integer()}});
    }
  }
  return targets;
}

Response listCampaigns(const Call& call) {
  const Month month = Month::current(call.clock);
  const JsonReader seed = call.seed("point_campaign.json");
  Json rewards = Json::array();
  for (const JsonReader& reward : seed["rewards"].items()) {
    // Each reward runs for the campaign's whole month. The two %s in formUrl are sent as they
    // stand, since nothing here fills them.
    rewards.push_back({{"point", reward["point"].integer()},
                       {"rewardTitle", reward["rewardTitle"].text()},
                       {"rewardStartAt", month.startAt()},
                       {"rewardEndAt", month.endAt()},
                       {"formUrl", call.origin + "/pages/point_reward?player=%s&claim=%s"}});
  }
  const Json campaign{{"campaignId", month.id()},
                      {"title", fill(seed["title"].text(), month.month)},
                      {"thumbnail", seed["thumbnail"].text()},
                      {"desc", seed["desc"].text("")},
                      {"startAt", month.startAt()},
                      {"endAt", month.endAt()},
                      {"infoUrl", call.origin + "/pages/point_campaign"},
                      {"resultUrl", call.origin + "/pages/point_campaign_result"},
                      {"rewards", rewards},
                      {"targetList", targetsOf(call, seed)}};
  // The reply is a list, though it always holds just this one campaign.
  return Json{{"data", Json::array({campaign})}};
}

}  // namespace

void addLottery(Api& api) {
  api.tables("CREATE TABLE IF NOT EXISTS action_logs (action, created_at)");
  api.post("/actionLogs", [](const Call& call) {
    // The action is kept as JSON text, whatever its shape, and without a user id. Trimming follows
    // each insert, so the log needs no separate clean-up.
    call.db.run("INSERT INTO action_logs VALUES (?, ?)", call.json("action").dump(), call.now());
    forgetOldest(call, "action_logs", KEPT_LOGS);
    return Response::ok();
  });
  api.get("/pointCampaigns", listCampaigns);
}

}  // namespace zq::server
