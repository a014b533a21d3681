// The button that opens the evidence list.
#pragma once

#include "view/button.hpp"

namespace zq {

inline Button& addItemButton(View& parent, Vec2 position, Callback<> onTap) {
  Button& button = parent.addFrameButton(atlas::COMMON, "btn_item",
                                         {.x = position.x, .y = position.y, .onTap = onTap});
  button.setLabelImage(parent.addFrame(atlas::COMMON, "item_ja"));
  return button;
}

}  // namespace zq
