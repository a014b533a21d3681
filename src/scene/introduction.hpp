// What the parts show only the first time: a character's profile, or a tutorial.
#pragma once

#include <string>
#include <vector>

#include "core/scope.hpp"

namespace zq {

class CharaProfile;
class Game;
class TutorialView;
struct Page;

/// The dialogue player's `afterShowPage`: shows the profile of the page's character, unless the
/// player has seen it, and then goes on.
Callback<const Page&, Callback<>> introduceCharacters(Game& game, CharaProfile& profile);

/// Unless the key is cleared, blocks taps for two seconds, then shows the pages and clears it.
/// A page button closes them.
void showTutorialOnce(Game& game, Scope& visit, TutorialView& view, const std::string& key,
                      std::vector<std::string> tutorialIds);

}  // namespace zq
