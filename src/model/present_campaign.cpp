/*
 * Turns the server's JSON into campaigns with their conditions and hands the list, or an error
 * code, to the caller's outcome. Whether a condition is met is not read from the reply: it starts
 * false and has to be set afterwards.
 */
#include "model/present_campaign.hpp"

#include "extension/network.hpp"
#include "extension/read_reply.hpp"

namespace zq {

CampaignCondition CampaignCondition::read(const JsonReader& json) {
  return {.type = json["type"].text(""),
          .tweetId = json["tweetId"].text(""),
          .episodeId = json["episodeId"].text(""),
          .chapterId = json["chapterId"].text(""),
          .partId = json["partId"].text("")};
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
  // Conditions of an unknown type are passed over, so a met "follow" beside an unmet "quiz" gives
  // true, and so does an empty list.
  return std::ranges::all_of(
      conditions, [](const auto& condition) { return condition.isMet || !condition.isKnown(); });
}

void PresentCampaigns::load(Scope& scope, Network& network,
                            const Outcome<const PresentCampaigns&>& outcome) {
  // The outcome is captured by copy because the reply may come after this call has returned.
  network.tryGet(scope, "/presentCampaigns", {}, [outcome](const Reply& reply) {
    const auto campaigns = readReply(
        reply, [](const JsonReader& json) { return json["data"].list(PresentCampaign::read); });
    if (campaigns) {
      // The listener gets a temporary, so it must copy what it wants to keep after the call.
      outcome.onSuccess({*campaigns});
    } else {
      outcome.onFailure(reply.errorCode());
    }
  });
}

}  // namespace zq
