// The list of the souvenirs that the player can give.
#pragma once

#include "model/club_room/present.hpp"
#include "view/widget/table_view.hpp"

namespace zq {

class PresentBag;
struct Character;

/// Adds a row's control to a group that stands at the row's right end. It hears the count held.
using PresentRowControl = Callback<View&, const Present&, int>;

/// One row for each package of the bag, in place of the rows there were. A favourite is marked once
/// the character has been given one.
void fillPresentRows(TableView& list, const Character& chara, const PresentBag& bag,
                     const Presents& presents, const PresentRowControl& addControl);

}  // namespace zq
