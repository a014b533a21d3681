// One of the three places in which the dialogue's characters stand.
#pragma once

#include "view/line/input_blockers.hpp"
#include "view/view.hpp"

namespace zq {

class SpineHelper;
struct Character;

/// Characters fade in and out, blocking input meanwhile; one who stays only changes pose.
class CharacterSlot : public View {
public:
  struct Appearance {
    const Character* chara = nullptr;
    std::vector<std::string> skins;
    std::string pose;
    bool isDark = false;
  };

  CharacterSlot(Ui& ui, InputBlockers& blockers, Vec2 position);

  /// Without a character, the slot empties.
  void show(Appearance appearance);
  /// Empties the slot at once.
  void clear();

protected:
  void close() override;

private:
  void bringIn();
  void fadeOut();
  void dress();
  void fade(double to, const char* blocker, Callback<> onComplete);

  InputBlockers& blockers_;
  Appearance wanted_;
  const Character* chara_ = nullptr;
  SpineHelper* spine_ = nullptr;
  bool isLeaving_ = false;
  Scope fading_ = scope().child();
};

}  // namespace zq
