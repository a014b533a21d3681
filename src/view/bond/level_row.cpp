/*
 * Turns the gift ids of a bond level into named, pictured lines and draws them as one compact list
 * row. BondCatalogues::describe resolves the ids against the catalogues gathered in its
 * constructor, and drawRewards stacks the resulting lines downwards from a fixed y. Drawing does
 * not resize the row, so the row has to be made with levelRowHeight of the same level beforehand.
 * The tick box, claim button, backdrop and medal are free functions that take no level, so other
 * lists can use them too.
 */
#include "view/bond/level_row.hpp"

#include "model/character.hpp"
#include "model/player_state.hpp"
#include "platform/native/system.hpp"
#include "view/button.hpp"

namespace zq {
namespace {

constexpr const char* DEFAULT_CHARA_ICON = "0_akari_1";
constexpr double FIRST_LINE_Y = 70;
constexpr double LINE_HEIGHT = 50;

/// One line a reward, the goods of a web form last, on a rainbow when the level is featured.
void drawRewards(Row& row, const BondCatalogues& catalogues, const Level& level) {
  std::vector<RewardLine> lines = catalogues.describe(level);
  for (RewardLine& line : lines) {
    // Runs before the form's title is added, so that title keeps its own wording, while a costume
    // A becomes 衣装「A」 and another gift A becomes 「A」.
    line.name = fmt::format("{}「{}」", line.isCostume ? "衣装" : "", line.name);
  }
  if (level.formUrl) {
    lines.push_back({level.rewardTitle, "icon_treasurebox"});
  }
  if (level.count() == 0 && !level.formUrl) {
    row.addText("報酬はありません",
                {.x = 85, .y = FIRST_LINE_Y, .fontSize = 22, .color = 0.6, .anchorX = 0});
  }
  // y belongs to the loop, not to one pass, so three lines land at 70, 120 and 170.
  for (double y = FIRST_LINE_Y; const RewardLine& line : lines) {
    if (level.featuredReward) {
      // Starts at 75 and ends at least 20 short of the right edge: a row 600 wide gets min(520,
      // 505) = 505, one 1000 wide gets 520.
      row.addFrame(atlas::COMMON, "bg_rainbow",
                   {.x = 75, .y = y, .width = std::min(520.0, row.size.width - 95), .anchorX = 0});
    }
    line.addIcon(row, {105, y}, 40);
    row.addText(line.name, {.x = 135,
                            .y = y,
                            .fontSize = 22,
                            .maxWidth = row.size.width - 165,
                            .color = colors::yellow,
                            .anchorX = 0});
    y += LINE_HEIGHT;
  }
}

void addDetailButton(Row& row, const std::string& url) {
  // The tap comes after this function has returned, so the callback keeps its own copy of the url.
  row.addButton("3x3_btn_cancel.png", {.x = row.size.width - 70,
                                       .y = 30,
                                       .width = 100,
                                       .height = 45,
                                       .label = "詳細",
                                       .fontSize = 20,
                                       .onTap = [&ui = row.ui, url] { ui.system.openUrl(url); }});
}

}  // namespace

void RewardLine::addIcon(View& parent, Vec2 position, double side) const {
  const Placement square{position.x, position.y, side, side};
  // Without an atlas, `icon` is taken as the path of an image file, as describe sets it for
  // stills.
  if (atlas) {
    parent.addFrame(atlas, icon, square);
  } else {
    parent.addImage(icon, square);
  }
}

// The characters are only referred to and must outlast this object; the other four catalogues are
// its own.
BondCatalogues::BondCatalogues(PlayerState& player)
    : characters_(player.characters()),
      stories_(CharacterStories::load(player.services.files)),
      costumes_(Costumes::load(player.services.files)),
      conversations_(Conversations::load(player.services.files)),
      stills_(Stills::load(player.services.files)) {}

// The lines follow the order of the loops, not that of the level's data. Skipped ids make the
// result shorter than the lists of ids.
std::vector<RewardLine> BondCatalogues::describe(const BondGifts& gifts) const {
  std::vector<RewardLine> lines;
  for (const std::string& id : gifts.characterStoryIds) {
    if (const CharacterStory* story = stories_.findByStoryId(id)) {
      lines.push_back({story->name, "icon_ties_story"});
    }
  }
  for (const std::string& id : gifts.costumeIds) {
    if (const Costume* costume = costumes_.findByCostumeId(id)) {
      lines.push_back({.name = costume->name, .icon = "icon_ticket", .isCostume = true});
    }
  }
  for (const std::string& id : gifts.conversationIds) {
    if (const Conversation* conversation = conversations_.findById(id)) {
      lines.push_back({conversation->title, "icon_ties_serif"});
    }
  }
  for (const std::string& id : gifts.unlockCharacterIds) {
    if (const Character* chara = characters_.findByCharaId(id)) {
      // A name meant for rewards wins over the character's own, and a character without an icon
      // gets the default one.
      lines.push_back({chara->rewardName.value_or(chara->name),
                       chara->icon.value_or(DEFAULT_CHARA_ICON), atlas::CHARA_ICON});
    }
  }
  for (const std::string& id : gifts.stillIds) {
    if (const Still* still = stills_.findById(id)) {
      lines.push_back({still->name, still->imagePath(), nullptr});
    }
  }
  return lines;
}

// The base of 130 already holds one line, so zero and one reward both give 130, and three give 130
// + 50 * 2 = 230.
double levelRowHeight(const Level& level) {
  return 130 + LINE_HEIGHT * std::max(0, level.count() - 1);
}

void drawLevelRow(Row& row, const BondCatalogues& catalogues, const Level& level, int nowPoint) {
  // The threshold itself counts as reached: 500 points tick a level that needs 500.
  const bool isReached = level.pointCondition <= nowPoint;
  addTickBox(row, {45, 32}, isReached);
  row.addText(fmt::format("必要キズナpt {}", level.pointCondition),
              {.x = 85, .y = 28, .fontSize = 22, .anchorX = 0});
  drawRewards(row, catalogues, level);
  // The form can be opened only from a reached level, whereas the detail button below does not
  // depend on the points.
  if (level.formUrl && isReached) {
    addClaimButton(row, *level.formUrl);
  }
  if (level.descriptionUrl) {
    addDetailButton(row, *level.descriptionUrl);
  }
  row.addFrame(atlas::COMMON, "line_thick",
               {.x = row.centerX, .y = row.size.height - 3, .width = row.size.width - 40});
}

void addTickBox(View& parent, Vec2 position, bool isTicked) {
  parent.addFrame(atlas::COMMON, "icon_check_list",
                  {.x = position.x, .y = position.y, .scale = 0.8});
  // The tick is added in either case and merely hidden when the box is not ticked.
  parent
      .addFrame(atlas::COMMON, "icon_clear",
                {.x = position.x + 4, .y = position.y - 4, .scale = 0.8})
      .isVisible = isTicked;
}

void addClaimButton(Row& row, const std::string& formUrl) {
  row.addButton("3x3_btn_ok_pink.png",
                {.x = row.centerX + 180,
                 .y = row.centerY,
                 .width = 150,
                 .height = 45,
                 .label = "報酬受取",
                 .fontSize = 22,
                 .onTap = [&ui = row.ui, formUrl] { ui.system.openUrl(formUrl); }});
}

TiledImage& addEventBackdrop(View& parent) {
  return parent.addRepeatMoveImage("image/ui/repeat_tile/tilepattern_2.png",
                                   {.height = CONTENT_HEIGHT});
}

void addMedal(View& parent, int rank, const Placement& placement) {
  constexpr std::array MEDALS{"icon_1st", "icon_2nd", "icon_3rd"};
  // Ranks count from 1 and the array from 0, so rank 3 reads MEDALS[2]. The check has to come
  // before the indexing, as ranks such as 0 or 4 have no entry.
  if (rank >= 1 && rank <= std::ssize(MEDALS)) {
    parent.addFrame(atlas::COMMON, MEDALS[rank - 1], placement);
  }
}

}  // namespace zq
