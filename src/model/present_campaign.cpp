#include "model/present_campaign.hpp"

#include "extension/network.hpp"

namespace zq {

CampaignCondition CampaignCondition::read(const JsonReader& json) {
  return {.type = json["type"].text(""),
          .tweetId = json["tweetId"].text(""),
          .episodeId = json["episodeId"].text(""),
          .chapterId = json["chapterId"].text(""),
          .partId = json["partId"].text("")};
}

bool* CampaignStatus::flagFor(const CampaignCondition& condition) {
  if (condition.type == CampaignCondition::FOLLOW) {
    return &isFollowing;
  }
  if (condition.type == CampaignCondition::RETWEET) {
    return &isRetweeted;
  }
  return condition.type == CampaignCondition::CLEAR ? &isPartCleared : nullptr;
}

bool CampaignStatus::meets(const CampaignCondition& condition) const {
  CampaignStatus flags = *this;
  const bool* flag = flags.flagFor(condition);
  return !flag || *flag;
}

PresentCampaign PresentCampaign::read(const JsonReader& json) {
  return {.id = json["id"].text(""),
          .startAt = json["startAt"].text(""),
          .endAt = json["endAt"].text(""),
          .title = json["title"].text(""),
          .desc = json["desc"].text(""),
          .formUrl = json["formUrl"].text(""),
          .conditions = json["conditions"].list(CampaignCondition::read)};
}

bool PresentCampaign::isAllAchieved() const {
  return std::ranges::all_of(conditions,
                             [this](const auto& condition) { return status.meets(condition); });
}

void PresentCampaigns::load(Scope& scope, Network& network,
                            const Outcome<const PresentCampaigns&>& outcome) {
  network.tryGet(scope, "/presentCampaigns", {}, [outcome](const Reply& reply) {
    if (reply.isOk()) {
      outcome.onSuccess({reply.json()["data"].list(PresentCampaign::read)});
    } else {
      outcome.onFailure(reply.errorCode());
    }
  });
}

}  // namespace zq
