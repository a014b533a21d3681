// The page of one bond event: the character, the points, the rank and the ways onward.
#pragma once

#include "model/kizuna_event.hpp"
#include "view/button.hpp"
#include "view/club_room/dressed_chara.hpp"

namespace zq {

class ProgressBar;

/// Invisible until it is shown, and bare until it is given an event.
class CharaLevelDetail : public View {
public:
  struct Options {
    Callback<> onTapRanking;
    Callback<> onTapPresent;
    Callback<> onTapSkillCard;
    Callback<> onTapRewardBtn;
    Callback<> onTapHowToPlayBtn;
    Callback<> onTapGachaBtn;
    Callback<> onTapExchangeBtn;
  };

  CharaLevelDetail(Ui& ui, const Options& options);

  void show();
  void hide();

  void setKizunaEvent(const KizunaEvent& event, const KizunaGroup& group, const Character& chara);
  void reloadKizunaEventPoint(const KizunaEvent& event);
  void setRanking(const std::optional<Ranking::Rank>& myRank);

private:
  void addFixedParts();

  Options options_;
  View& background_ = addGroup();
  DressedChara& chara_ = add<DressedChara>();
  NineSlice& panel_ = addPanel("3x3_bg_blur.png", {190, -30, 898, 538});
  View& fixed_ = addGroup();
  Text& title_ = addText("", {.x = 150, .y = -243, .fontSize = 34, .maxWidth = 640});
  Text& pointsTitle_ = addText("", {.x = -60, .y = -188, .fontSize = 22});
  Text& points_ = addText("", {.x = -60, .y = -142, .fontSize = 32, .maxWidth = 270});
  Text& nextLevel_ = addText("", {.x = -60, .y = -95, .fontSize = 20});
  Text& rankTitle_ = addText("", {.x = 280, .y = -188, .fontSize = 22});
  Text& rank_ = addText("--", {.x = 280, .y = -142, .fontSize = 32, .maxWidth = 150});
  View& medal_ = addGroup(165, -142);
  /// What depends on the event.
  View& eventParts_ = addGroup();
  View& arrow_ = addGroup();
  Weak<ProgressBar> bar_;
};

}  // namespace zq
