// The game's widgets played on a screen: lists, dropdowns, tabs and number selectors.
#include "platform/native/dialogs.hpp"
#include "platform/widget/switch.hpp"
#include "platform/widget/text_field.hpp"
#include "support/driver.hpp"
#include "view/button.hpp"
#include "view/club_room/number_selector.hpp"
#include "view/widget/dropdown.hpp"
#include "view/widget/tab_bar.hpp"

namespace zq {
namespace {

using testing::ElementsAre;

// Puts widgets on a blank screen and works them by taps and direct calls. Most callbacks write to
// `heard`, which is compared as a whole at the end of a test, so a call that is missing, doubled
// or out of order fails there, far from the step that caused it.
class WidgetsPlay : public Play {
protected:
  // The callback holds the fixture, so several tabs can share it and write to one list.
  Callback<const std::string&> note() {
    return [this](const std::string& what) { heard.push_back(what); };
  }

  View& view = startBlank();
  std::vector<std::string> heard;
};

TEST_F(WidgetsPlay, ListsScrollToARowAndDrawEachOnceUntilReloaded) {
  TableView& rows = view.add<TableView>({.width = 300, .height = 250});
  HorizontalTableView& columns = view.add<HorizontalTableView>(
      {.width = 500, .height = 100, .onColRemove = [this] { heard.push_back("removed"); }});
  for (int i = 0; i < 4; ++i) {
    rows.insertRow(100, [this](Row& row) { heard.push_back(std::to_string(row.index)); });
    columns.insertCol(200);
  }
  // Indices count from 1. A row moves its top edge to the top: row 3 begins after 2 × 100, giving
  // -200, and index 10 stops at 4 × 100. A column moves only until its right edge is in view:
  // column 3 ends at 600, 100 beyond the width of 500, and index 10 stops at 800 - 500 = 300.
  for (const auto& [index, y, x] :
       {std::tuple{0, 0, 0}, {2, -100, 0}, {3, -200, -100}, {10, -400, -300}}) {
    rows.scrollToIndex(index);
    columns.scrollToIndex(index);
    EXPECT_EQ(rows.getContentPosition().y, y) << index;
    EXPECT_EQ(columns.getContentPosition().x, x) << index;
  }
  rows.reloadData();
  columns.deleteAllCols();
  // Each row is drawn once at first and once for the reload, with none drawn again by scrolling;
  // each deleted column reports once.
  EXPECT_EQ(fmt::to_string(fmt::join(heard, "")), "12341234removedremovedremovedremoved");
}

TEST_F(WidgetsPlay, ADropdownAppliesAChoiceAndShieldsWhatLiesBelowIt) {
  view.addButton("3x3_btn_cancel.png", {.y = -50, .onTap = [this] { heard.push_back("beneath"); }});
  Dropdown& dropdown = view.add<Dropdown>(
      {.y = -200,
       .label = "選択",
       .onSelected = [this](const Dropdown::Element& element) { heard.push_back(*element.text); },
       .elements = {{.text = "一個", .value = "1", .selected = true}, {.text = "二個"}}});
  EXPECT_EQ(dropdown.selectedValue(), "1");
  // `heard` has no "beneath" at the end, so this tap must not reach the button.
  tapOver(frame("3x3_btn_cancel"));
  tap(frame("dropdown"));

  // The switch, the fields and the notification are there for the screenshot; no check below looks
  // at them.
  view.add<Switch>({.x = 400, .y = -200, .isOn = true});
  view.add<TextField>({.x = 400, .y = -100, .text = "星"}).focus();
  device().stage.input().sendComposition("ぞら");
  view.add<TextField>({.x = 400, .placeholder = "20文字以内"});
  ui().dialogs.showNotification("ザルメノア", "アルバイトが完了しました！");
  wait(300ms);
  screenshot("widgets");

  tap(text("二個"));
  EXPECT_FALSE(dropdown.isShown());
  // The second element has no value of its own, so its text stands in, whereas the first gave "1".
  EXPECT_EQ(dropdown.selectedValue(), "二個");
  EXPECT_THAT(heard, ElementsAre("一個", "二個"));
  // Removing the elements also drops the selection, and the label shows again.
  dropdown.removeElements();
  EXPECT_FALSE(dropdown.selectedValue());
  EXPECT_TRUE(sees(text("選択")));
}

TEST_F(WidgetsPlay, TabsReportEveryPressUnlessLocked) {
  std::vector<Tab> tabs;
  for (const char* id : {"1F", "2F"}) {
    tabs.push_back({.id = id,
                    .label = id,
                    .onPress = note(),
                    .sheetPath = atlas::SURVEY,
                    .imagePath = "tab_a"});
  }
  TabBar& rounded = view.add<RoundedRectTabBar>({.y = -100, .width = 300, .buttons = tabs});
  // Two tabs share the width of 300, so each is 150 wide and the second is centred 75 right of the
  // middle.
  EXPECT_EQ(laidOut(*rounded.getTabBtn("2F")).center().x, CONTENT_CENTER.x + 75);
  EXPECT_FALSE(rounded.getSelected());
  rounded.selectTab("2F");
  tap(object(*rounded.getTabBtn("2F"), "the rounded bar's 2F"));
  // An unknown id reports nothing.
  rounded.selectTab("none");

  tabs[0].selected = true;
  CustomImageTabBar& floors = view.add<CustomImageTabBar>({.width = 460, .buttons = tabs});
  floors.lock("2F");
  const Finder upstairs = object(*floors.getTabBtn("2F"), "the floors' 2F");
  tap(upstairs);
  EXPECT_EQ(floors.getSelected(), "1F");
  floors.unlock("2F");
  tap(upstairs);
  // One from selectTab(), one from the tap on the tab already selected and one from the tap after
  // unlocking. The locked tap and the preselected "1F" add nothing.
  EXPECT_THAT(heard, ElementsAre("2F", "2F", "2F"));
  // The tabs handed back carry the selection, so a bar rebuilt from them starts on "2F".
  EXPECT_EQ(view.add<CustomImageTabBar>({.buttons = floors.tabs()}).getSelected(), "2F");
}

TEST_F(WidgetsPlay, ANumberSelectorStaysWithinItsBounds) {
  std::vector<int> counts;
  view.add<NumberSelector>(
      {.num = 1, .maxNum = 2, .listener = [&](int num) { counts.push_back(num); }});
  for (const char* button : {"btn_small_plus", "btn_small_plus", "btn_small_minus",
                             "btn_small_minus", "btn_small_minus"}) {
    tap(frame(button));
  }
  // From 1, the first plus gives 2 and the second is held at `maxNum`; two minuses give 1 and 0,
  // and the last changes nothing. The listener hears only real changes.
  EXPECT_THAT(counts, ElementsAre(2, 1, 0));
}

}  // namespace
}  // namespace zq
