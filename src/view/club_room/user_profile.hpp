// The player's public face: name, icon, achievements and VIP characters.
#pragma once

#include "view/club_room/detail_popup.hpp"

namespace zq {

struct Character;

class UserProfile : public DetailPopup {
public:
  struct VipIcon {
    std::string vipId;
    // Not owned, and without a default, unlike iconChara: a VipIcon declared without braces or a
    // value holds an indeterminate pointer.
    const Character* chara;
  };

  struct Content {
    // No value means that there is no name, which stays distinct from a name that is an empty
    // string.
    std::optional<std::string> userName;
    const Character* iconChara = nullptr;
    int achievementCount = 0;
    std::vector<VipIcon> vips;
  };

  struct Actions {
    Callback<> onTapProfile;
    Callback<> onTapAchievement;
    Callback<const std::string&> onTapVip;
  };

  UserProfile(Ui& ui, Actions actions);

  void setContent(const Content& content);

private:
  View& addSection(double height, const char* caption, Vec2 captionAt);
  void addRowButton(View& line, const char* label, Callback<> onTap);
  void drawUser(const Content& content);
  void drawAchievements(int count);
  void drawVips(const std::vector<VipIcon>& vips);

  // A member by value, so whatever the callbacks capture must stay valid while the popup can be
  // tapped.
  Actions actions_;
};

}  // namespace zq
