// Announces the characters who have just joined the club room.
#pragma once

#include "view/view.hpp"

namespace zq {

class SpineHelper;
struct Character;

/// Made hidden.
class UnlockRoomChara : public View {
public:
  explicit UnlockRoomChara(Ui& ui);

  void show(const std::vector<const Character*>& characters, Callback<> onHidden);
  /// What the OK button does.
  void hide();
  /// Hides without calling back: for a screen that is going away.
  void stop();

private:
  View& backdrop_ = addGroup();
  View& panel_ = addGroup(0, 115);
  View& icons_ = addGroup(0, -130);
  Text& message_ = addText("", {.y = 57, .fontSize = 34, .maxWidth = 960});
  std::vector<SpineHelper*> effects_;
  Callback<> onHidden_;
};

}  // namespace zq
