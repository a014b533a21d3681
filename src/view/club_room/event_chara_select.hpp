// The popup in which the character whose bond screen to open is chosen.
#pragma once

#include "view/chara_selector.hpp"

namespace zq {

class Vips;

/// Marks those for whom the player is within next month's VIP range.
class EventCharaSelect : public CharaSelector {
public:
  EventCharaSelect(Ui& ui, const Vips& vips);
};

}  // namespace zq
