/*
 * Turns the name of a set into the titles of its tutorials, in the order in which they are listed,
 * and passes them to the base class.
 */
#include "view/club_room/tutorial.hpp"

#include <map>

namespace zq {

void ClubRoomTutorial::show(const PageSet& set) {
  std::map<std::string, std::vector<std::string>> sets{
      {"money", {"マネーについて"}},
      {"fukubikiken", {"福引券について"}},
      {"clubRoom", {"部室について"}},
      {"kizuna", {"キズナptについて"}},
      {"mall", {"商店街について", "マネーについて", "福引券について"}},
      {"partTime", {"アルバイトについて", "マネーについて", "福引券について"}},
      {"present", {"プレゼントについて", "マネーについて"}},
  };
  // `[]` yields an empty list for a name that is not in the map.
  TutorialView::show({sets[set.pagesId], set.delay, set.onHidden, set.onAction});
}

}  // namespace zq
