// The rewards of a bond event: by points and by rank.
#pragma once

#include "model/achievement.hpp"
#include "view/bond/level_row.hpp"
#include "view/common_popup.hpp"

namespace zq {

class TabBar;

/// It loads nothing itself. A loader that fails never answers, and the list keeps its rows.
class KizunaEventRewards : public CommonPopup {
public:
  struct Showing {
    const KizunaEvent* event = nullptr;
    bool isDefaultGroup = true;
    Callback<Callback<const Achievements::List&>> onLoadAchievements;
    Callback<Callback<const RankingRewards&>> onLoadRankingBonus;
    Callback<> onTapRanking;
  };

  KizunaEventRewards(Ui& ui, const BondCatalogues& catalogues);

  void show(Showing showing);

private:
  void switchContent(const std::string& tabId);
  void showPointBonus();
  void showRankingBonus();
  void clearList();
  Row& addRow(int rewardNum, std::vector<RewardLine> lines, const std::optional<Goods>& goods,
              const std::optional<std::string>& achievementId);

  const BondCatalogues& catalogues_;
  View& backdrop_ = bg.addGroup();
  TableView& list_ = fg.add<TableView>({.y = 25, .width = 1000, .height = 400});
  TabBar* tabs_ = nullptr;
  Showing showing_;
  /// Kept for the popup's life.
  std::optional<Achievements::List> achievements_;
  /// Kept for one showing.
  std::optional<RankingRewards> rankingRewards_;
  /// Another tab's late answer must not fill the list.
  Scope loading_ = shown_.child();
};

}  // namespace zq
