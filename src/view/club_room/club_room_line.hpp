// The two characters on the club room's stage, and the conversation between them.
#pragma once

#include "view/club_room/chara_figure.hpp"
#include "view/club_room/speech_box.hpp"

namespace zq {

struct Line;

class ClubRoomLine : public View {
public:
  using View::View;

  /// Listens to keys until `hide`. `onCharaTap` asks for a conversation.
  void set(Callback<> onCharaTap, Callback<const Page&> onShowPage = {});
  /// A side that is given nobody keeps who it has.
  void setCharas(const Character* left, const Character* right);
  /// The line must last until it has been played.
  void setLine(const Line& line);
  void hideLine();
  /// Parks the characters. A conversation stays where it is.
  void hide();

private:
  void advance();
  void showPage(const Page& page);
  bool onKey(const KeyEvent& key);

  const Line* line_ = nullptr;
  int nextPageIndex_ = 1;
  Callback<> onCharaTap_;
  Callback<const Page&> onShowPage_;
  Scope listening_ = scope().child();

  CharaFigure& left_ = add<CharaFigure>(Placement{.x = -170, .y = -60, .scale = 0.75});
  CharaFigure& right_ = add<CharaFigure>(Placement{.x = 170, .y = -60, .scale = 0.75});
  SpeechBox& speech_ =
      add<SpeechBox>({.window = {-277, 100, 554, 140},
                      .namePlate = {.x = -170, .y = 95, .scale = 0.7},
                      .name = {.x = -180, .y = 95, .fontSize = 20, .maxWidth = 160},
                      .text = {.left = -227, .top = 145, .fontSize = 21, .width = 454},
                      .nextMark = {240, 212}});
  TapFilter& tapArea_ = add<TapFilter>({.width = 700, .onTap = [this] { advance(); }});
};

}  // namespace zq
