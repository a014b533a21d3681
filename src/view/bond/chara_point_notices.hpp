// Two ways to tell that bond points changed during a part.
#pragma once

#include "view/common_popup.hpp"
#include "view/effect_view.hpp"

namespace zq {

using CharacterList = std::vector<const Character*>;

/// Slides in from the left edge and leaves by itself after 4.5 s in all.
class CharaPointNotification : public View {
public:
  struct Notice {
    std::string message = "キズナPt20ダウン↓";
    Color color{0.5, 0, 0.5, 0.7};
    std::string se;
    /// A frame of the common atlas.
    std::string icon;
    CharacterList charas;
    Callback<> onHidden;
  };

  explicit CharaPointNotification(Ui& ui);

  void show(const Notice& notice);
  void hide();

private:
  NineSlice& balloon_ = addPanel("3x3_balloon_plain.png", {.width = 360, .height = 120});
  View& content_ = addGroup();
  Callback<> onHidden_;
  Timer stay_;
};

/// Stays until the player closes it.
class CharaPointUpPopup : public CommonPopup {
public:
  explicit CharaPointUpPopup(Ui& ui);

  void show(const CharacterList& charas, int point, Callback<> onComplete = {});
  void hide();

private:
  View& content_ = fg.addGroup();
  Callback<> onComplete_;
};

}  // namespace zq
