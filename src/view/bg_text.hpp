// A text on a blurred plate.
#pragma once

#include "view/view.hpp"

namespace zq {

/// The plate keeps the size that fits the first text.
class BgText : public View {
public:
  BgText(Ui& ui, std::string text, const Text::Options& options);

  void setText(std::string text) { text_.setText(std::move(text)); }
  void setFillColor(Color color) override { text_.setFillColor(color); }

private:
  Text& text_;
};

}  // namespace zq
