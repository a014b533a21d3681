/*
 * Builds the popup's page afresh at each show: heading, the player's own rank, the list of ranks
 * and a line on the event's status. All of it goes into page_, which is emptied first, so nothing
 * remains of an earlier event. The default group and the others differ only in the colours and
 * wording of the player's own row.
 */
#include "view/bond/kizuna_event_ranking.hpp"

#include "model/character.hpp"
#include "view/bond/level_row.hpp"

namespace zq {
namespace {

/// By `KizunaEvent::Status`.
constexpr std::array STATUS_WORDS{"開始前", "開催中", "最終集計中", "終了"};

// Turns "2030-01-02 12:00:00" into "2030/01/02 12:00", and a missing date into an empty text. The
// text is expected to carry seconds, because any closing ":00" is cut; "12:00:30" stays whole.
std::string shortDate(const std::optional<std::string>& date) {
  const std::string text = replaceAll(date.value_or(""), "-", "/");
  return text.ends_with(":00") ? text.substr(0, text.size() - 3) : text;
}

}  // namespace

KizunaEventRanking::KizunaEventRanking(Ui& ui, const Characters& characters)
    : CommonPopup(ui, {.panelWidth = 1140, .panelHeight = 590, .closeButtonY = -285}),
      characters_(characters) {
  panel.tint = colors::yellow;
}

void KizunaEventRanking::show(const KizunaEvent& event, const KizunaGroup& group,
                              const Ranking& ranking, const Listeners& listeners) {
  page_.removeChildren();
  addHeading(event);
  page_.addButton("3x3_btn_ok_pink.png", {.x = 385,
                                          .y = -290,
                                          .width = 120,
                                          .height = 50,
                                          .label = tr("報酬"),
                                          .onTap = listeners.onTapRewardBtn});
  // A player without a rank gets a default Rank, so addOwnRank needs no case for a missing one.
  addOwnRank(group.isDefault, ranking.myRank.value_or(Ranking::Rank{}));

  auto& list = page_.add<TableView>({.y = 12, .width = 940, .height = 350});
  for (const Ranking::Rank& rank : ranking.ranks) {
    // The rank and the listener are copied into the callback, since a tap comes long after the
    // references passed to show may have ended.
    addRank(list.insertRow(84), rank, [rank, tell = listeners.onTapAchievement] { tell(rank); });
  }
  // The status is used as an index, so the words must keep the order of the enum; at() throws for
  // a value beyond them. It is read once here and does not change while the popup is open.
  page_.addText(fmt::format("現在の状況: {}", STATUS_WORDS.at(event.getStatus(ui.clock))),
                {.x = -460, .y = 208, .fontSize = 20, .anchorX = 0});
  page_.addText(tr("※ランキングは５分おきに集計されます"),
                {.x = 460, .y = 208, .fontSize = 18, .anchorX = 1});
  // Last, so that the page is complete when it starts to fade in.
  Popup::show({.onComplete = listeners.onShown});
}

void KizunaEventRanking::addHeading(const KizunaEvent& event) {
  page_.addFrame(atlas::CLUB_ROOM, "icon_ranking", {.x = -440, .y = -290, .color = colors::yellow});
  page_.addText(tr("%s ランキング", event.name), {.x = -405,
                                                  .y = -290,
                                                  .fontSize = 30,
                                                  .maxWidth = 700,
                                                  .color = colors::yellow,
                                                  .anchorX = 0});
  const std::string start = shortDate(event.startAt);
  const std::string end = shortDate(event.endAt);
  // One known date is enough for the line; the missing one leaves its side of 〜 blank.
  if (!start.empty() || !end.empty()) {
    page_.addText(tr("開催期間: %s〜%s", start, end),
                  {.x = 450, .y = -244, .fontSize = 18, .anchorX = 1});
  }
}

void KizunaEventRanking::addOwnRank(bool isDefaultGroup, const Ranking::Rank& own) {
  View& bar = page_.addGroup(0, -198);
  bar.add<Rect>({.width = 920,
                 .height = 53,
                 .color = isDefaultGroup ? Color::rgb(16, 80, 255) : Color::rgb(247, 33, 97)});
  bar.addText(tr("あなたの順位:"), {.x = -435, .fontSize = 24, .anchorX = 0});
  // Rank numbers start at 1, so 0 or less is shown as "--".
  bar.addText(own.rankNum > 0 ? std::to_string(own.rankNum) : "--",
              {.x = -255, .fontSize = 38, .anchorX = 0});
  bar.addText(tr(isDefaultGroup ? "絆ポイント" : "イベント絆ポイント"),
              {.x = 240, .fontSize = 24, .color = isDefaultGroup ? WHITE : BLACK, .anchorX = 1});
  bar.addText(fmt::format("{} pt", own.point),
              {.x = 435, .fontSize = 30, .maxWidth = 180, .anchorX = 1});
}

void KizunaEventRanking::addRank(Row& row, const Ranking::Rank& rank, Callback<> onTapAchievement) {
  // The first three ranks get yellow text and a different panel.
  const bool isTop = rank.rankNum <= 3;
  const Color color = isTop ? colors::yellow : WHITE;
  View& line = row.addGroup(0, row.centerY);
  line.addPanel(isTop ? "3x3_story_popup.png" : "3x3_story_popup2.png", {row.centerX, 0, 920, 84});
  addMedal(line, rank.rankNum, {.x = 60, .scale = 0.7});
  line.addText(std::to_string(rank.rankNum),
               {.x = 135, .fontSize = 38, .maxWidth = 80, .color = color});

  // A rank without a character id is looked up as an empty one. No match, or a character without
  // an icon, leads to the question mark below.
  const Character* chara = characters_.findByCharaId(rank.iconCharaId.value_or(""));
  if (chara && chara->icon) {
    line.addFrame(atlas::CHARA_ICON, *chara->icon, {225, 0, 56, 56});
  } else {
    // A disabled button serves as a plain box here, so it has no action.
    line.addButton("3x3_btn_cancel.png", {.x = 225, .width = 72, .height = 72, .label = "？"})
        .setEnabled(false);
  }
  // The frame is added for every rank and merely hidden for those who are not VIP.
  line.addFrame(atlas::CLUB_ROOM, "frame_vip", {.x = 225, .scale = 0.6}).isVisible = rank.isVip;
  // The name may run from 280 to 569. The points end at 770 and are at most 190 wide, so they
  // start no further left than 580 and the two cannot meet.
  line.addText(rank.userName ? *rank.userName : tr("お名前未設定"),
               {.x = 280, .fontSize = 24, .width = 289, .color = color, .anchorX = 0});
  line.addText(fmt::format("{} pt", rank.point),
               {.x = 770, .fontSize = 28, .maxWidth = 190, .color = colors::yellow, .anchorX = 1});
  line.addButton("3x3_btn_ok_blue.png",
                 {.x = 855, .width = 120, .label = tr("実績"), .onTap = onTapAchievement});
}

}  // namespace zq
