// A gift as it is played: the throw, the reaction, the points gained and the character's words.
#pragma once

#include "view/effect_view.hpp"

namespace zq {

class PresentLineView;
struct Bg;
struct KizunaEvent;
struct Line;

/// Made hidden. While it shows, no tap reaches the screen below.
class GiveToCharaView : public EffectView {
public:
  /// The character, the event and the line must last until `onHidden`.
  struct Gift {
    const Character* character = nullptr;
    /// It already has the new total.
    const KizunaEvent* kizunaEvent = nullptr;
    int point = 0;
    int prevLevel = 0;
    bool isFavorite = false;
    bool isVideoAdBonus = false;
    const Line* line = nullptr;
    /// The club room's background.
    const Bg* bg = nullptr;
    Callback<> onHidden;
  };

  explicit GiveToCharaView(Ui& ui);

  void show(Gift gift);
  void hide();

private:
  void showSendPresent();
  void showAnimSmile();
  void showLine();
  void playEffect(const std::string& skeleton, const std::string& animation);

  Gift gift_;
  TapFilter& filter_ = add<TapFilter>({});
  View& room_ = addGroup();
  Weak<PresentLineView> line_;
};

}  // namespace zq
