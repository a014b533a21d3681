// The ripple that shows where a touch has ended.
#pragma once

#include "view/view.hpp"

namespace zq {

/// An invisible catcher over the whole screen. A touch that ends on it plays a ripple there, drawn
/// above every layer; a touch that something above the catcher takes, such as the side menu, a
/// modal or a letterbox cover, plays none. The catcher never stops a touch.
class TouchIcon : public View {
public:
  TouchIcon(Ui& ui, View& rippleLayer);

private:
  bool isOnCatcher(Vec2 position) const;
  void play(Vec2 position);

  View& rippleLayer_;
  Frame ripple_;
  Rect& catcher_;
};

}  // namespace zq
