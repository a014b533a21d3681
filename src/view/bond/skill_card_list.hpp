// The cards that raise the points of a bond event, and how many of them the player owns.
#pragma once

#include "model/kizuna_event.hpp"
#include "view/titled_popup.hpp"

namespace zq {

class User;
struct Character;

class SkillCardList : public TitledPopup {
public:
  SkillCardList(Ui& ui, User& user);

  void show(const KizunaEvent& event, const Character& chara);
  /// Shows the counts as they are now, and the bonus that they give.
  void reloadTable();

private:
  void drawCard(Row& column, const SkillCard& card);

  User& user_;
  std::vector<std::string> cardIds_;
  View& linkBlock_ = fg.addGroup(0, -243);
  NineSlice& sheet_ = fg.addPanel("3x3_story_popup2.png", {0, 15, 1000, 420});
  Text& heading_ = fg.addText("イベントの特能カード", {.y = -160, .fontSize = 26, .maxWidth = 900});
  HorizontalTableView& cards_ =
      fg.add<HorizontalTableView>({.y = -15, .width = 860, .height = 200});
  MarkerText& bonus_ = fg.addMarkedText({.text = tr("あなたの加算ポイント：*データ取得中*"),
                                         .left = -420,
                                         .top = 182,
                                         .fontSize = 26});
};

}  // namespace zq
