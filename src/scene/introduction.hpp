// Introducing each character the first time that the dialogue asks for it.
#pragma once

#include "core/callback.hpp"

namespace zq {

class CharaProfile;
class Game;
struct Page;

/// The dialogue player's `afterShowPage`: shows the profile of the page's character, unless the
/// player has seen it, and then goes on.
Callback<const Page&, Callback<>> introduceCharacters(Game& game, CharaProfile& profile);

}  // namespace zq
