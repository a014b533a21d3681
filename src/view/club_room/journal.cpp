/*
 * Shows a dressed character beside a tabbed list of stories, costumes or stills. Content comes in
 * whole through show() or reload() and is kept in content_; setContentsTable draws the part that
 * belongs to the selected tab, both on new content and on a tab press. Taps go out through
 * actions_, with different callbacks for entries that are owned, locked or not owned.
 */
#include "view/club_room/journal.hpp"

#include "config/settings.hpp"
#include "view/button.hpp"
#include "view/club_room/story_parts.hpp"

namespace zq {

// The room, tabs and list are made by the member initialisers before this body runs, so these
// buttons are added after them. The page starts transparent until show().
JournalPage::JournalPage(Ui& ui, Actions actions) : View(ui), actions_(std::move(actions)) {
  alpha = 0;
  addFrameButton(atlas::CLUB_ROOM, "btn_profile",
                 {.x = -578, .y = -200, .onTap = actions_.onTapProfile});
  addLockerButton(*this, {-510, 210}, actions_.onTapLocker);
  addExchangeButton(*this, {-275, 210}, actions_.onTapConvertPage);
}

void JournalPage::show(Content content) {
  reload(std::move(content));
  // Must follow reload(), since it takes the character from content_.
  reloadChara();
  alpha = 1;
}

void JournalPage::hide() {
  // Empty content also drops the pointers to the character and costume bag. That is sound for the
  // costume tab because its list is then empty too, and the pointers are read only per costume.
  reload({});
  chara_.clear();
  alpha = 0;
}

void JournalPage::reload(Content content) {
  content_ = std::move(content);
  setContentsTable();
}

// Without a character the current one stays, which is why hide() clears it explicitly.
void JournalPage::reloadChara() {
  if (content_.chara) {
    chara_.show(*content_.chara);
  }
}

DressedChara& JournalPage::addRoom() {
  add<TapFilter>({});
  addImage("image/bg/main_living.jpg", {.width = CONTENT_WIDTH, .height = CONTENT_HEIGHT});
  return add<DressedChara>();
}

TabBar& JournalPage::addTabs() {
  const auto tab = [this](const std::string& id, const char* label, const char* icon) {
    // Builds the label from text and icon; the icon is placed from the text's left edge, so it
    // keeps its distance whatever the label's length.
    const auto makeLabel = [=](View& parent) -> DisplayObject& {
      View& group = parent.addGroup();
      const Text& text = group.addText(label, {.x = 18, .fontSize = 19});
      group.addFrame(atlas::CLUB_ROOM, icon, {.x = text.bounds().x - 20, .scale = 0.65});
      return group;
    };
    return Tab{.id = id,
               .makeLabel = makeLabel,
               .onPress = [this] { setContentsTable(); },
               .selected = id == STORY_TAB};
  };
  addPositioned(atlas::COMMON, "bg_pink");
  return add<RoundedRectTabBar>(
      {.x = 240,
       .y = -228,
       .width = 740,
       .height = 48,
       .buttons = {tab(STORY_TAB, "キャラストーリー", "icon_tab_story"),
                   tab(COSTUME_TAB, "ストーリー付き衣装", "icon_tab_costume"),
                   tab(STILL_TAB, "スチル", "icon_tab_still")}});
}

void JournalPage::setContentsTable() {
  list_.deleteAllRows();
  list_.scrollToIndex(1, 10ms);
  if (tabs_.getSelected() == STORY_TAB) {
    for (const StoryEntry& entry : content_.stories) {
      drawStory(list_.insertRow(90), entry);
    }
  } else if (tabs_.getSelected() == COSTUME_TAB) {
    for (const Costume* costume : content_.costumes) {
      drawCostumeRow(list_.insertRow(120), *costume, *content_.chara, *content_.costumeBag,
                     actions_.costumes);
    }
  } else {
    insertStills();
  }
}

void JournalPage::drawStory(Row& row, const StoryEntry& entry) {
  // Debug mode counts every story as received, but isLocked still applies.
  const bool isReceived = entry.isOwned || ui.settings.isDebug;
  View& plate = addRowPlate(row, "3x3_btn_ok_pink.png");
  plate.addText(entry.story.name, {.x = 100, .fontSize = 28, .maxWidth = 540, .anchorX = 0});
  if (!isReceived || entry.isLocked) {
    plate.tint = 0.2;
    // The lock sits at the left for a story not received, and in the middle for one received but
    // locked.
    row.addFrame(atlas::COMMON, "icon_lock", {isReceived ? row.centerX : 50, row.centerY});
  }
  // Not received is tested first, so a story that is both missing and locked reports as not owned.
  // The handlers copy the story and do not depend on content_ staying unchanged.
  const auto& onTap = !isReceived      ? actions_.onTapNotOwnStory
                      : entry.isLocked ? actions_.onTapLockStory
                                       : actions_.onSelectCharaStory;
  row.setOnTap([onTap, story = entry.story] { onTap(story); });
  row.addFrameButton(atlas::COMMON, "btn_info",
                     {.x = row.size.width - 50,
                      .y = row.centerY,
                      .onTap = [this, story = entry.story] { actions_.onTapDetail(story); }});
}

void JournalPage::insertStills() {
  constexpr int COLUMNS = 3;
  const double width = list_.width() / COLUMNS;
  const double height = width * 110 / 238;
  const double pitch = height + 50;
  // All stills share one tall row. The integer division rounds the line count up: 7 stills give (7
  // + 2) / 3 = 3 lines. With a 740 wide list, height is about 114 and pitch 164, so the row is
  // about 502 high.
  Row& block = list_.insertRow((sizeOf(content_.stills) + COLUMNS - 1) / COLUMNS * pitch + 10);
  for (int place = 0; const auto& [still, isOwned] : content_.stills) {
    const Vec2 center{(place % COLUMNS + 0.5) * width, place / COLUMNS * pitch + height / 2 + 10};
    View& cell = addStillCell(block, still, isOwned, center, width, 0.9);
    cell.addText(still.name, {.y = height / 2 + 20, .fontSize = 20, .maxWidth = width - 16});
    cell.setOnTap([onTap = isOwned ? actions_.onTapStill : actions_.onTapNotOwnStill,
                   still = still] { onTap(still); });
    ++place;
  }
}

}  // namespace zq
