// The help pages of the club room's screens.
#pragma once

#include "view/tutorial.hpp"

namespace zq {

/// Shows a named set of tutorials as one run of pages.
class ClubRoomTutorial : public TutorialView {
public:
  static constexpr char ACTION_TO_SHOP[] = "ショップへ";
  static constexpr char ACTION_TO_CLUB_ROOM[] = "部室へ飛ぶ";

  struct PageSet {
    std::string pagesId = "clubRoom";
    Duration delay{};
    Callback<> onHidden;
    Callback<const std::string&> onAction;
  };

  explicit ClubRoomTutorial(Ui& ui) : TutorialView(ui) {}

  void show(const PageSet& set);
};

}  // namespace zq
