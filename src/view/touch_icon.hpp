// The ripple that shows where a touch has ended.
#pragma once

#include "view/view.hpp"

namespace zq {

class TouchIcon : public View {
public:
  explicit TouchIcon(Ui& ui);

private:
  void play(Vec2 position);

  Frame ripple_;
};

}  // namespace zq
