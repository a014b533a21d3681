/*
 * Counts the points that drawn prizes earn in campaigns, joining the server's descriptions with
 * scores kept on the device. load fetches the campaigns, setData lays the saved scores over them,
 * and once the server's time is known pending points are committed and dataSet is emitted.
 * addTemporary raises the score in data_ at once and notes it as pending in entries_, until
 * addPoint commits it. Only entries_ is saved, so a score outlasts a campaign that the server
 * stops listing.
 */
#include "model/point_campaign.hpp"

#include "core/dates.hpp"
#include "core/digest.hpp"
#include "core/json_writing.hpp"
#include "core/lists.hpp"
#include "core/text.hpp"
#include "extension/network.hpp"
#include "extension/read_reply.hpp"
#include "model/player_state.hpp"

namespace zq {
namespace {

CampaignScore readScore(const JsonReader& json) {
  return {json["point"].integer(0), json["logs"].list(CampaignTargetId::read)};
}

Json writeScore(const CampaignScore& score) {
  return {{"point", score.point}, {"logs", toJsonList(score.logs)}};
}

PointCampaign::Target readTarget(const JsonReader& json) {
  const int point = json["point"].integer(0);
  // A target that names no points for repeats earns its full points each time.
  return {CampaignTargetId::read(json), point, json["pointAtDuplication"].integer(point)};
}

/// A text that is no date fails the load, and not a draw much later.
std::string readDate(const JsonReader& json) {
  parseDate(json.text());
  return json.text();
}

}  // namespace

CampaignTargetId CampaignTargetId::read(const JsonReader& json) {
  return {json["targetType"].text(), json["targetId"].text()};
}

Json CampaignTargetId::toJson() const {
  return {{"targetType", targetType}, {"targetId", targetId}};
}

std::string PointCampaign::Reward::getFormUrl(const std::string& userId) const {
  const Json claim{{"userId", idAsSent(userId)}, {"campaignId", idAsSent(campaignId)}};
  // Only "%s" is a slot: the rest of an address may hold escapes such as "%2d".
  const std::string values[] = {userId, encodeBase64(encodeJson(claim))};
  std::string url = formUrl;
  // Each value fills the first slot still left, so the order matters: "a=%s&b=%s" takes the user's
  // id in a and the claim in b. With a single slot the claim is left out, and with none the
  // address stays as it is.
  for (const std::string& value : values) {
    if (const size_t slot = url.find("%s"); slot != url.npos) {
      url.replace(slot, 2, value);
    }
  }
  return url;
}

PointCampaign PointCampaign::read(const JsonReader& json) {
  PointCampaign campaign;
  campaign.campaignId = json["campaignId"].text();
  campaign.title = json["title"].text("");
  campaign.thumbnail = json["thumbnail"].text("");
  campaign.startAt = readDate(json["startAt"]);
  campaign.endAt = readDate(json["endAt"]);
  campaign.desc = json["desc"].text("");
  campaign.infoUrl = json["infoUrl"].text("");
  campaign.resultUrl = json["resultUrl"].text("");
  campaign.targetList = json["targetList"].list(readTarget);
  campaign.rewards = json["rewards"].list([&](const JsonReader& reward) {
    // Each reward carries the campaign's id, because getFormUrl builds the claim from the reward
    // alone. The id must therefore be read before the rewards.
    return Reward{.campaignId = campaign.campaignId,
                  .point = reward["point"].integer(0),
                  .rewardTitle = reward["rewardTitle"].text(""),
                  .rewardStartAt = readDate(reward["rewardStartAt"]),
                  .rewardEndAt = readDate(reward["rewardEndAt"]),
                  .formUrl = reward["formUrl"].text("")};
  });
  return campaign;
}

const PointCampaign::Target* PointCampaign::findByTarget(const CampaignTargetId& id) const {
  return findBy(targetList, &Target::id, id);
}

int PointCampaign::addPoint(const Target& target) {
  // addOnce logs the target and tells whether it was new. With 10 points and 3 for a repeat, three
  // draws bring 10, 3 and 3, in all 16.
  const int gain = addOnce(logs, target.id) ? target.point : target.pointAtDuplication;
  point += gain;
  return gain;
}

PointCampaigns& PlayerState::pointCampaigns() {
  return model<PointCampaigns>(*this);
}

PointCampaigns::PointCampaigns(PlayerState& player)
    : services_(player.services),
      document_(player.db, "point_campaign"),
      scope_(services_.scheduler) {
  for (const auto& [id, entry] : document_.read().members()) {
    const JsonReader pending = entry["temporary"];
    // Without a saved pending score the optional stays empty, which is how addPoint knows that
    // there is nothing to commit.
    entries_[id] = {readScore(entry),
                    pending["point"].exists() ? pending.maybe(readScore) : std::nullopt};
  }
}

void PointCampaigns::load(Scope& scope, Callback<> onSuccess, Callback<> onFailure) {
  // The requests run in the scope of this object and only the callbacks are tied to the caller's,
  // so a load goes on to commit the points even if the caller is gone by then.
  const Callback<> succeed = scope.guard(onSuccess);
  const Callback<> giveUp = scope.guard(onFailure);
  const auto onTime = [=, this](std::optional<Time> serverTime) {
    if (!serverTime) {
      giveUp();
      return;
    }
    // Positive when the device is ahead: 110 s here against 100 s on the server gives 10 s, which
    // isActive takes off the device's time again.
    diffTimeFromServer_ = services_.clock.now() - *serverTime;
    addPoint();
    dataSet.emit();
    succeed();
  };
  services_.network.tryGet(scope_, "/pointCampaigns", {}, [=, this](const Reply& reply) {
    auto campaigns = readReply(
        reply, [](const JsonReader& json) { return json["data"].list(PointCampaign::read); });
    if (campaigns) {
      setData(std::move(*campaigns));
      // The new campaigns are already in place here. If the time cannot be had, they stay, the
      // pending points remain pending and the load counts as failed.
      services_.network.fetchServerTime(scope_, onTime);
    } else {
      giveUp();
    }
  });
}

void PointCampaigns::setData(std::vector<PointCampaign> campaigns) {
  data_ = std::move(campaigns);
  for (PointCampaign& campaign : data_) {
    if (const auto saved = entries_.find(campaign.campaignId); saved != entries_.end()) {
      // The cast replaces only the score and leaves the server's description alone. A pending
      // score is a full one that includes the committed points, so it takes precedence and is not
      // added. A campaign without an entry keeps its 0 points.
      static_cast<CampaignScore&>(campaign) =
          saved->second.temporary.value_or(saved->second.committed);
    }
  }
}

bool PointCampaigns::isActive(const PointCampaign& campaign) const {
  const Clock& clock = services_.clock;
  return isInPeriod(clock, clock.now() - diffTimeFromServer_, campaign.startAt, campaign.endAt);
}

const PointCampaign* PointCampaigns::findByCampaignId(std::string_view id) const {
  return findBy(data_, &PointCampaign::campaignId, id);
}

std::vector<const PointCampaign*> PointCampaigns::getActiveCampaigns() const {
  return selectIf(data_, [this](const PointCampaign& campaign) { return isActive(campaign); });
}

std::vector<const PointCampaign*> PointCampaigns::getCampaignsFromTarget(
    const CampaignTargetId& id) const {
  return selectIf(data_, [&](const PointCampaign& campaign) {
    return campaign.findByTarget(id) && isActive(campaign);
  });
}

void PointCampaigns::getRewards(Scope& scope, const PointCampaign& campaign,
                                Callback<const std::vector<PointCampaign::Reward>&> onSuccess,
                                Callback<> onFailure) {
  services_.network.fetchServerTime(
      scope, [=, this, rewards = campaign.rewards](std::optional<Time> now) mutable {
        if (!now) {
          onFailure();
          return;
        }
        std::erase_if(rewards, [&](const PointCampaign::Reward& reward) {
          return !isInPeriod(services_.clock, *now, reward.rewardStartAt, reward.rewardEndAt);
        });
        onSuccess(rewards);
      });
}

PointCampaigns::Gains PointCampaigns::addTemporary(const CampaignTargetId& id) {
  Gains gains;
  for (PointCampaign& campaign : data_) {
    if (const auto* target = campaign.findByTarget(id); target && isActive(campaign)) {
      const int gain = campaign.addPoint(*target);
      gains[campaign.campaignId] = {gain, campaign.point, campaign};
      // Keeps the whole new score and not the gain, so a further draw simply overwrites it: from
      // 20 committed points, gains of 10 and 3 leave 30 and then 33 pending.
      entries_[campaign.campaignId].temporary = static_cast<const CampaignScore&>(campaign);
    }
  }
  // Written before the commit, so that a draw survives the end of the run; the next successful
  // load commits it.
  save();
  return gains;
}

PointCampaigns::Gains PointCampaigns::addPoint() {
  Gains gains;
  for (auto& [id, entry] : entries_) {
    // Taking the pending score also clears it, so a second call finds nothing and gains nothing.
    if (const auto pending = std::exchange(entry.temporary, std::nullopt)) {
      const PointCampaign* campaign = findByCampaignId(id);
      // The gain must be worked out before the committed score is overwritten: 33 pending over 20
      // committed gives 13 with a total of 33.
      gains[id] = {pending->point - entry.committed.point, pending->point,
                   campaign ? std::optional(*campaign) : std::nullopt};
      entry.committed = *pending;
    }
  }
  if (!gains.empty()) {
    save();
  }
  return gains;
}

void PointCampaigns::save() {
  Json document = Json::object();
  for (const auto& [id, entry] : entries_) {
    document[id] = writeScore(entry.committed);
    if (entry.temporary) {
      // The pending score is nested inside the committed one, where the constructor looks for it.
      document[id]["temporary"] = writeScore(*entry.temporary);
    }
  }
  document_.write(document);
}

}  // namespace zq
