/*
 * Lists an event's rewards under two tabs and loads what a tab needs when it is first wanted. The
 * tabs call switchContent, which either fills the list or starts a load whose answer calls it
 * again. Both tabs need the achievements, because addRow takes titles from them, and these are
 * kept from one show to the next. The ranking rewards are dropped at each show.
 */
#include "view/bond/kizuna_event_rewards.hpp"

#include "core/lists.hpp"
#include "platform/native/system.hpp"
#include "view/widget/tab_bar.hpp"

namespace zq {
namespace {

// Serves as both id and label, so changing the wording changes the id as well.
constexpr const char* POINT_TAB = "ポイント報酬";
constexpr const char* RANKING_TAB = "ランキング報酬";

}  // namespace

KizunaEventRewards::KizunaEventRewards(Ui& ui, const BondCatalogues& catalogues)
    : CommonPopup(ui, {.panelWidth = 1130,
                       .panelHeight = 600,
                       .bgSheet = "3x3_bg_simple.png",
                       .closeButtonY = -292}),
      catalogues_(catalogues) {
  panel.tint = colors::yellow;
  fg.addText("報酬一覧", {.y = -292, .fontSize = 36, .color = colors::yellow});
  // A mirrored pair: the left sparkle stands at -120 with xScale 1, the right one at 120 with
  // xScale -1.
  for (const double side : {-1.0, 1.0}) {
    Image& sparkle = fg.addFrame(atlas::COMMON, "deco_kira", {side * 120, -292});
    sparkle.tint = colors::yellow;
    sparkle.xScale = -side;
  }
  fg.addButton("3x3_bg1.png",
               {.x = 340, .y = -292, .width = 200, .label = "ランキングへ", .onTap = [this] {
                  // Reads showing_ at the tap, so the button follows the latest show although it
                  // is made only once.
                  showing_.onTapRanking();
                }});

  const auto tab = [this](const char* id) {
    // The test for the selected tab compares pointers, not text; it holds because the id passed in
    // is the constant itself.
    return Tab{.id = id,
               .label = id,
               .onPress = [this](const std::string& chosen) { switchContent(chosen); },
               .selected = id == POINT_TAB};
  };
  tabs_ = &fg.add<RoundedRectTabBar>({.y = -212,
                                      .width = 1000,
                                      .height = 45,
                                      .buttons = {tab(POINT_TAB), tab(RANKING_TAB)},
                                      .fillColor = {.on = colors::pink}});
}

void KizunaEventRewards::show(Showing showing) {
  showing_ = std::move(showing);
  // These belong to one event, so the next must load its own.
  rankingRewards_.reset();
  clearList();
  backdrop_.removeChildren();
  if (!showing_.isDefaultGroup) {
    addEventBackdrop(backdrop_);
  }
  Popup::show();
  shown_.onCancel([this] {
    for (const auto& tiles : backdrop_.children()) {
      tiles->cancelAnimations();
    }
  });
  // Reopens on the tab chosen last, or on the points tab if there is none.
  tabs_->selectTab(tabs_->getSelected().value_or(POINT_TAB));
}

void KizunaEventRewards::switchContent(const std::string& tabId) {
  // Drops the answer to an earlier request, which could otherwise bring back a tab the player has
  // left.
  loading_.cancel();
  // Wraps a load's answer: it is stored in the given member and the same tab is tried again. tabId
  // is copied into the inner callback because the reference ends with this call.
  const auto keepIn = [this, &tabId]<class T>(std::optional<T>& place) {
    return loading_.guard([this, tabId, &place](const T& loaded) {
      place = loaded;
      switchContent(tabId);
    });
  };
  // At most one load is started per call. With nothing loaded, the ranking tab takes three passes:
  // achievements, ranking rewards, then the list.
  if (!achievements_) {
    showing_.onLoadAchievements(keepIn(achievements_));
  } else if (tabId == POINT_TAB) {
    showPointBonus();
  } else if (!rankingRewards_) {
    showing_.onLoadRankingBonus(keepIn(rankingRewards_));
  } else {
    showRankingBonus();
  }
}

void KizunaEventRewards::showPointBonus() {
  clearList();
  for (const Level& level : showing_.event->levels) {
    if (level.getRewardNum() == 0) {
      continue;
    }
    // Having exactly the required points counts: 500 of 500 is reached.
    const bool isReached = level.pointCondition <= showing_.event->point;
    Row& row =
        addRow(level.getRewardNum(), catalogues_.describe(level), level.goods, level.achievementId);
    addTickBox(row, {55, row.centerY}, isReached);
    row.addText(fmt::format("{}pt", level.pointCondition),
                {.x = 90, .y = row.centerY, .fontSize = 28, .maxWidth = 110, .anchorX = 0});
    // Only goods have a form to claim them with, and only once the level is reached.
    if (level.goods && isReached) {
      addClaimButton(row, level.goods->formUrl);
    }
    if (level.descriptionUrl) {
      row.addFrameButton(
          atlas::COMMON, "btn_info",
          {.x = row.size.width - 60,
           .y = row.centerY,
           .onTap = [this, url = *level.descriptionUrl] { ui.system.openUrl(url); }});
    }
  }
}

void KizunaEventRewards::showRankingBonus() {
  clearList();
  for (const RankingReward& band : rankingRewards_->rewards) {
    Row& row = addRow(band.getRewardNum(), {}, band.goods, band.achievementId);
    // A band without a last rank is left open: from 101 on it reads "101〜―位".
    const std::string last = band.maxRank ? std::to_string(*band.maxRank) : "―";
    row.addText(fmt::format("{}〜{}位", band.minRank, last),
                {.x = 115, .y = row.centerY, .fontSize = 28, .maxWidth = 170});
  }
}

void KizunaEventRewards::clearList() {
  list_.deleteAllRows();
  // Otherwise a list scrolled far down would leave the next tab starting in its middle.
  list_.scrollToPosition({});
}

/// The row is as high as its rewards are many, also when a reward's record cannot be found.
Row& KizunaEventRewards::addRow(int rewardNum, std::vector<RewardLine> lines,
                                const std::optional<Goods>& goods,
                                const std::optional<std::string>& achievementId) {
  if (goods) {
    lines.push_back({goods->rewardTitle, "icon_real_badge"});
  }
  if (achievementId) {
    // Relies on switchContent having loaded the achievements before any row is made. An unknown id
    // still gets a line, with ？？？ for its name.
    const Achievement* title = findBy(*achievements_, &Achievement::id, *achievementId);
    lines.push_back({fmt::format("称号「{}」", title ? title->name : "？？？"), "icon_ties_story"});
  }

  // One reward gives a height of 160, two 300 and three 440; the max keeps 160 for none. The lines
  // below stand at 80, 210 and 340, so each fits its row.
  Row& row = list_.insertRow(160 + 140 * std::max(0, rewardNum - 1));
  row.addPanel("3x3_story_popup2.png", {row.centerX, row.centerY, row.size.width, row.size.height});
  if (lines.empty()) {
    row.addText("報酬はありません", {row.centerX, row.centerY, 26});
  }
  // The claim button stands in the way of a long name.
  const double room = goods ? 280 : 560;
  for (double lineY = 80; const RewardLine& line : lines) {
    line.addIcon(row, {260, lineY}, 90);
    row.addText(line.name, {.x = 320, .y = lineY, .fontSize = 26, .width = room, .anchorX = 0});
    lineY += 130;
  }
  return row;
}

}  // namespace zq
