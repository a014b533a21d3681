// Gives up copies of costumes for souvenirs.
#pragma once

#include "model/club_room/present.hpp"
#include "model/costume.hpp"

namespace zq {

class PlayerState;

class ConvertFukubikiken {
public:
  explicit ConvertFukubikiken(PlayerState& player);

  /// The owned costumes that were not owned from the first, in catalogue order.
  Costumes::List exchangeable() const;
  /// Null when the catalogue lacks it; such a costume is not exchanged.
  const Present* presentFor(const Costume& costume) const;

  /// A character who wears the costume goes back to the default for that slot. With too few
  /// copies it warns and changes nothing.
  void convertCostume(const Costume& costume, int num);

private:
  PlayerState& player_;
  const Costumes costumes_;
  const Presents presents_;
};

}  // namespace zq
