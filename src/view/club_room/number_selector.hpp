// A small counter with a minus and a plus button.
#pragma once

#include "view/view.hpp"

namespace zq {

/// Counts from 0 to `maxNum`.
class NumberSelector : public View {
public:
  struct Options {
    double x = 0;
    double y = 0;
    int num = 0;
    int maxNum = 0;
    /// Hears each new count.
    Callback<int> listener;
  };

  NumberSelector(Ui& ui, const Options& options);

private:
  void step(int change);

  Options options_;
  Image& plate_ = addPanel("3x3_bg_price.png", {.width = 90, .height = 84});
  Text& count_ = addText(std::to_string(options_.num), {.fontSize = 24});
};

}  // namespace zq
