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

  /// One of the three above; any other does not count.
  std::string type;
  std::string tweetId;
  std::string episodeId;
  std::string chapterId;
  std::string partId;
};

struct CampaignStatus {
  /// Null for a condition of an unknown type.
  bool* flagFor(const CampaignCondition& condition);
  bool meets(const CampaignCondition& condition) const;

  bool isFollowing = false;
  bool isRetweeted = false;
  bool isPartCleared = false;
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
  CampaignStatus status;
};

struct PresentCampaigns {
  static void load(Scope& scope, Network& network, const Outcome<const PresentCampaigns&>& outcome);

  std::vector<PresentCampaign> data;
};

}  // namespace zq
