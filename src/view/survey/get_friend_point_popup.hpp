// Everybody's bond level at a glance.
#pragma once

#include "view/titled_popup.hpp"

namespace zq {

struct Character;
struct KizunaEvent;

class FriendPointPopup : public TitledPopup {
public:
  struct Bond {
    const Character& chara;
    const KizunaEvent& event;
  };

  explicit FriendPointPopup(Ui& ui);

  /// Two to a line, in the order given.
  void show(const std::vector<Bond>& bonds);

private:
  void drawBond(View& cell, const Bond& bond);
};

}  // namespace zq
