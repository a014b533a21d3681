// The club room's background, with confetti for a VIP.
#pragma once

#include "util/spine_helper.hpp"
#include "view/view.hpp"

namespace zq {

struct Bg;

class ClubRoomBg : public View {
public:
  using View::View;

  void setBg(const Bg& bg);
  void setConfetti(bool isFalling);

private:
  TapFilter& filter_ = add<TapFilter>({});
  View& picture_ = addGroup();
  SpineHelper& confetti_ = ui.spines.load(*this, {.skeleton = "effect_confetti"});
};

}  // namespace zq
