// Campaigns in which lottery prizes earn points. The server describes them; the device counts.
#pragma once

#include <map>

#include "core/signal.hpp"
#include "model/saved_document.hpp"

namespace zq {

class PlayerState;
struct Services;

struct CampaignTargetId {
  /// The type under which the lottery registers its prize ids.
  static constexpr char FUKUBIKI[] = "fukubiki";

  static CampaignTargetId read(const JsonReader& json);
  Json toJson() const;
  bool operator==(const CampaignTargetId&) const = default;

  std::string targetType;
  std::string targetId;
};

struct CampaignScore {
  int point = 0;
  /// The targets that have earned their first points.
  std::vector<CampaignTargetId> logs;
};

/// Its score includes the points that are still pending.
struct PointCampaign : CampaignScore {
  struct Target {
    CampaignTargetId id;
    int point = 0;
    int pointAtDuplication = 0;
  };

  struct Reward {
    std::string getFormUrl(const std::string& userId) const;

    std::string campaignId;
    int point = 0;
    std::string rewardTitle;
    std::string rewardStartAt;
    std::string rewardEndAt;
    /// With slots for the user's id and the claim data.
    std::string formUrl;
  };

  static PointCampaign read(const JsonReader& json);

  const Target* findByTarget(const CampaignTargetId& id) const;
  /// Answers the points gained.
  int addPoint(const Target& target);

  std::string campaignId;
  std::string title;
  /// Under "image/self_ad/".
  std::string thumbnail;
  std::string startAt;
  std::string endAt;
  std::string desc;
  std::string infoUrl;
  std::string resultUrl;
  std::vector<Reward> rewards;
  std::vector<Target> targetList;
};

/// Every load replaces the records: keep a copy or an id, not a pointer.
class PointCampaigns {
public:
  struct Gain {
    int point = 0;
    /// The campaign's points with this gain.
    int total = 0;
    /// Absent when the server no longer lists it.
    std::optional<PointCampaign> campaign;
  };

  /// By campaign id.
  using Gains = std::map<std::string, Gain>;

  explicit PointCampaigns(PlayerState& player);

  /// Fetches the campaigns and the server's time, then commits what an earlier run left pending.
  /// Only the callbacks belong to the scope.
  void load(Scope& scope, Callback<> onSuccess = {}, Callback<> onFailure = {});

  const std::vector<PointCampaign>& data() const { return data_; }
  const PointCampaign* findByCampaignId(std::string_view id) const;
  std::vector<const PointCampaign*> getActiveCampaigns() const;
  /// The running campaigns that count the target.
  std::vector<const PointCampaign*> getCampaignsFromTarget(const CampaignTargetId& id) const;
  /// The rewards on offer, by a fresh reading of the server's time.
  void getRewards(Scope& scope, const PointCampaign& campaign,
                  Callback<const std::vector<PointCampaign::Reward>&> onSuccess,
                  Callback<> onFailure);

  /// Registers one drawn prize. Its points are saved, and pending until `addPoint`.
  Gains addTemporary(const CampaignTargetId& id);
  /// Commits every pending point.
  Gains addPoint();

  /// After every successful load.
  Signal<> dataSet;

private:
  struct Entry {
    CampaignScore committed;
    std::optional<CampaignScore> temporary;
  };

  void setData(std::vector<PointCampaign> campaigns);
  bool isActive(const PointCampaign& campaign) const;
  void save();

  const Services& services_;
  SavedDocument document_;
  std::map<std::string, Entry> entries_;
  std::vector<PointCampaign> data_;
  /// The device's time less the server's.
  Seconds diffTimeFromServer_{};
  Scope scope_;
};

}  // namespace zq
