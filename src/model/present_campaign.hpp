// Giveaways that the player may enter after meeting their conditions. Never saved.
#pragma once

#include <vector>

#include "core/json.hpp"
#include "extension/outcome.hpp"

namespace zq {

class Network;

struct CampaignCondition {
  static constexpr char FOLLOW[] = "follow";
  static constexpr char RETWEET[] = "retweet";
  static constexpr char CLEAR[] = "clear";

  static CampaignCondition read(const JsonReader& json);

  /// A condition of any type but the three above does not count.
  bool isKnown() const { return type == FOLLOW || type == RETWEET || type == CLEAR; }

  std::string type;
  std::string tweetId;
  std::string episodeId;
  std::string chapterId;
  std::string partId;
  /// As last checked.
  bool isMet = false;
};

struct PresentCampaign {
  static PresentCampaign read(const JsonReader& json);

  bool isAllAchieved() const;

  std::string id;
  std::string startAt;
  std::string endAt;
  std::string title;
  std::string desc;
  /// Holds the placeholder words "userId" and "twitterId".
  std::string formUrl;
  std::vector<CampaignCondition> conditions;
};

struct PresentCampaigns {
  static void load(Scope& scope, Network& network, const Outcome<const PresentCampaigns&>& outcome);

  std::vector<PresentCampaign> data;
};

}  // namespace zq
