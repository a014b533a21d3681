// A character's profile card.
#pragma once

#include "view/view.hpp"

namespace zq {

struct Character;

class CharaProfile : public View {
public:
  explicit CharaProfile(Ui& ui);

  /// Shows the character in the skins of their profile combination.
  void show(const Character& chara, Callback<> onHidden = {});
  /// Calls `onHidden` at once, while the card still fades. Does nothing unless the card is up.
  void hide();

private:
  Text& addField(const char* label, Vec2 labelAt, const Text::Options& value);

  View& card_ = addGroup();
  View& figure_ = addGroup(-460, -170);
  View& fields_ = addGroup();
  Text& name_ =
      addField("名前", {-250, -260}, {.x = -150, .y = -260, .fontSize = 34, .anchorX = 0});
  Text& age_ = addField("年齢", {-250, -190},
                        {.x = -130, .y = -190, .fontSize = 34, .maxWidth = 150, .anchorX = 0});
  // A long date shrinks to keep the gap before 身長 that the short ones leave.
  Text& birthday_ = addField("誕生日", {30, -190},
                             {.x = 140, .y = -190, .fontSize = 34, .maxWidth = 125, .anchorX = 0});
  Text& height_ =
      addField("身長", {300, -190}, {.x = 410, .y = -190, .fontSize = 34, .anchorX = 0});
  Text& profile_ =
      addField("詳細", {-250, -110},
               {.x = -150, .y = -90, .fontSize = 30, .width = 600, .anchorX = 0, .anchorY = 0});

  Scope shown_ = scope().child();
  Callback<> onHidden_;
  bool isShown_ = false;
};

}  // namespace zq
