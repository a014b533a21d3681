// A line spoken by one character who stands alone.
#pragma once

#include "view/club_room/chara_figure.hpp"
#include "view/club_room/speech_box.hpp"

namespace zq {

struct Line;

/// Made hidden.
class PresentLineView : public View {
public:
  explicit PresentLineView(Ui& ui);

  /// By default in the character's present clothes.
  void setChara(const Character& chara, const std::optional<std::vector<std::string>>& skins = {}) {
    figure_.show(chara, skins);
  }
  /// Without an expression, the default one.
  void setHyojo(const std::optional<std::string>& expression = {});
  /// `onComplete` runs once, when the player goes past the last page. The line must last until
  /// then.
  void setLine(const Line& line, Callback<> onComplete);
  void show();
  void hide();

private:
  void advance();
  void showNextPage();
  bool onKey(const KeyEvent& key);

  const Line* line_ = nullptr;
  int nextPageIndex_ = 1;
  Callback<> onComplete_;
  Scope shown_ = scope().child();

  CharaFigure& figure_ = add<CharaFigure>(Placement{.y = -40});
  SpeechBox& speech_ =
      add<SpeechBox>({.window = {-517, 75, 1034, 185},
                      .namePlate = {-350, 75},
                      .name = {.x = -360, .y = 75, .fontSize = 26, .maxWidth = 230},
                      .text = {.left = -437, .top = 132, .fontSize = 28, .width = 874},
                      .nextMark = {470, 222}});
  TapFilter& tapArea_ = add<TapFilter>({.onTap = [this] { advance(); }});
};

}  // namespace zq
