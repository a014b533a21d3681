// Bond events. The game server holds their levels, points and rankings; nothing here is saved.
#pragma once

#include "core/clock.hpp"
#include "core/joined.hpp"
#include "core/json.hpp"
#include "core/signal.hpp"
#include "extension/outcome.hpp"

namespace zq {

class PlayerState;

/// What a bond level or a ranking gives, by id.
struct BondGifts {
  /// The server names the list of stories in two ways.
  static BondGifts read(const JsonReader& json, std::string_view storiesKey);

  int count() const;

  std::vector<std::string> characterStoryIds;
  std::vector<std::string> costumeIds;
  std::vector<std::string> conversationIds;
  std::vector<std::string> stillIds;
  std::vector<std::string> unlockCharacterIds;
};

/// Granted once for each id, however often the server sends it.
struct BondReward : BondGifts {
  static BondReward read(const JsonReader& json);

  std::string id;
};

/// A reward that is claimed through a web form.
struct Goods {
  static Goods read(const JsonReader& json);

  std::string rewardTitle;
  std::string formUrl;
};

struct Level : BondGifts {
  static Level read(const JsonReader& json);

  /// The level's own form reward does not count.
  int getRewardNum() const { return count() + goods.has_value() + achievementId.has_value(); }

  int level = 0;
  int pointCondition = 0;
  std::optional<Goods> goods;
  std::optional<std::string> achievementId;
  std::string rewardTitle;
  std::optional<std::string> formUrl;
  bool featuredReward = false;
  std::optional<std::string> descriptionUrl;
};

struct SkillCard {
  std::string cardId;
  std::string name;
  /// A frame of the skill-card atlas.
  std::string image;
};

/// The way from one level to the next.
struct PointStatus {
  int max = 0;
  int current = 0;
  int shortage = 0;
  /// From 0 to 1.
  double percent = 0;
};

/// One character's bond in one group.
struct KizunaEvent {
  enum Status { ST_NOT_STARTED, ST_STARTED, ST_ENDED, ST_CLOSED };

  /// From a record of the event and the player's sum.
  static KizunaEvent read(const JsonReader& record);

  /// Null below every threshold.
  const Level* getLevelAtPoint(int points) const;
  const Level* getLevel() const { return getLevelAtPoint(point); }
  /// The number of that level; 0 for none.
  int levelNumberAt(int points) const;
  const Level* findByLevel(int number) const;
  std::optional<int> getPointConditionByLevel(int number) const;
  std::optional<int> getCurrentPointCondition() const;
  /// These two answer nothing at the top level.
  std::optional<int> getNextPointCondition() const;
  std::optional<PointStatus> getPointStatus() const;

  /// By the device's clock. `now` is a date text.
  Status getStatus(const Clock& clock) const;
  bool isStarted(std::string_view now) const { return !startAt || *startAt <= now; }
  bool isEnded(std::string_view now) const { return endAt && *endAt < now; }

  std::string eventId;
  std::string eventGroupId;
  std::string name;
  std::optional<std::string> startAt;
  std::optional<std::string> endAt;
  /// The final ranking stands.
  bool isClosed = false;
  std::string charaId;
  /// Under "image/ui/event/".
  std::string thumbnail;
  std::vector<Level> levels;
  std::vector<SkillCard> skillCards;
  int point = 0;
};

struct KizunaGroup {
  static KizunaGroup read(const JsonReader& json);

  std::string eventGroupId;
  std::string name;
  /// The permanent bonds.
  bool isDefault = false;
  std::optional<std::string> startAt;
  std::optional<std::string> endAt;
  /// Under "image/ui/event_group/".
  std::string image1;
  /// Under "image/self_ad/".
  std::string image2;
};

struct Ranking {
  struct Rank {
    int rankNum = 0;
    std::string userId;
    std::optional<std::string> userName;
    int point = 0;
    std::optional<std::string> iconCharaId;
    bool isVip = false;
  };

  static Ranking read(const JsonReader& json);

  bool isClosed = false;
  std::vector<Rank> ranks;
  /// Only its rank and points are set. Absent for a player who has not taken part.
  std::optional<Rank> myRank;
  int joinNum = 0;
  std::optional<BondReward> myReward;
};

struct RankingReward {
  int getRewardNum() const { return achievementId.has_value() + goods.has_value(); }

  int minRank = 1;
  /// Absent for every rank from `minRank` down.
  std::optional<int> maxRank;
  std::optional<std::string> achievementId;
  std::optional<Goods> goods;
};

struct RankingRewards {
  static RankingRewards read(const JsonReader& json);

  std::string eventId;
  std::vector<RankingReward> rewards;
};

/// Loaded once a run; a record never moves afterwards. Lists are in the server's order. The level
/// of each permanent bond is kept in `Character::level`.
class KizunaEvents {
public:
  static constexpr char ERR_NOT_LOGGED_IN[] = "ログインしていません";
  static constexpr char ERR_TRANSPORT[] = "addFriendPoint-error";

  using List = std::vector<const KizunaEvent*>;

  struct PointsAdded {
    /// It already has the server's new total.
    const KizunaEvent& event;
    int addPoint;
    int prevPoint;
    bool isLevelUp;
    std::vector<BondReward> rewards;
  };

  explicit KizunaEvents(PlayerState& player);

  /// Tries every second until it succeeds.
  KizunaEvents& load();
  bool isLoaded() const { return isLoaded_; }

  const std::vector<KizunaEvent>& data() const { return data_; }
  const std::vector<KizunaGroup>& groups() const { return groups_; }
  const KizunaEvent* findById(std::string_view eventId) const;
  const KizunaGroup* findGroup(std::string_view groupId) const;
  const KizunaGroup* findDefaultGroup() const;
  const KizunaEvent* findDefaultEventOfChara(std::string_view charaId) const;
  List findEventsByGroupId(std::string_view groupId) const;
  List findByCharaId(std::string_view charaId) const;

  /// One attempt. Granting the rewards is the caller's work.
  void addFriendPoint(const std::string& eventId, int addPoint,
                      const Outcome<const PointsAdded&>& outcome);
  /// These two wait for the login, then make one attempt.
  void getRanking(Scope& scope, const std::string& eventId, const Outcome<const Ranking&>& outcome);
  void getRankingRewards(Scope& scope, const std::string& eventId,
                         const Outcome<const RankingRewards&>& outcome);

  Signal<> dataSet;
  /// With the server's error code, for the notices that block the game.
  Signal<const std::string&> rankingRefused;

private:
  void fetch();
  void setData(std::vector<KizunaEvent> events, std::vector<KizunaGroup> groups);
  void setPoint(KizunaEvent& event, int point);
  KizunaEvent& eventWith(std::string_view eventId);

  PlayerState& player_;
  std::vector<KizunaEvent> data_;
  std::vector<KizunaGroup> groups_;
  Joined<> loading_;
  bool isLoaded_ = false;
  Scope scope_;
};

}  // namespace zq
