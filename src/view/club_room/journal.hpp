// One character's page of the journal: stories, costumes with stories, and stills.
#pragma once

#include "model/character_story.hpp"
#include "model/still.hpp"
#include "view/club_room/costume_parts.hpp"
#include "view/club_room/dressed_chara.hpp"

namespace zq {

/// The selected tab lasts from one character to the next.
class JournalPage : public View {
public:
  static constexpr char STORY_TAB[] = "キズナストーリー";
  static constexpr char COSTUME_TAB[] = "衣装レベル";
  static constexpr char STILL_TAB[] = "スチル";

  struct StoryEntry {
    CharacterStory story;
    bool isOwned = false;
    /// Its part of the main story is not cleared yet.
    bool isLocked = false;
  };

  struct StillEntry {
    Still still;
    bool isOwned = false;
  };

  struct Content {
    const Character* chara = nullptr;
    const CostumeBag* costumeBag = nullptr;
    std::vector<StoryEntry> stories;
    Costumes::List costumes;
    std::vector<StillEntry> stills;
  };

  struct Actions {
    Callback<const CharacterStory&> onSelectCharaStory;
    Callback<const CharacterStory&> onTapLockStory;
    Callback<const CharacterStory&> onTapNotOwnStory;
    Callback<const CharacterStory&> onTapDetail;
    CostumeRowOptions costumes;
    Callback<const Still&> onTapStill;
    Callback<const Still&> onTapNotOwnStill;
    Callback<> onTapProfile;
    Callback<> onTapLocker;
    Callback<> onTapConvertPage;
  };

  JournalPage(Ui& ui, Actions actions);

  void show(Content content);
  void hide();
  /// Lists new content under the selected tab.
  void reload(Content content);
  void reloadChara();
  void selectTab(const std::string& id) { tabs_.selectTab(id); }

private:
  DressedChara& addRoom();
  TabBar& addTabs();
  void setContentsTable();
  void drawStory(Row& row, const StoryEntry& entry);
  void insertStills();

  Actions actions_;
  Content content_;
  DressedChara& chara_ = addRoom();
  TabBar& tabs_ = addTabs();
  TableView& list_ = add<TableView>({.x = 240, .y = 20, .width = 740, .height = 420});
};

}  // namespace zq
