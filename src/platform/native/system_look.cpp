/*
 * Builds a flat button from a group, a clear plate that fills the box, and a label.
 */
#include "platform/native/system_look.hpp"

#include "platform/display/shapes.hpp"

namespace zq {

Group& addSystemButton(Group& parent, const std::string& label, const Box& box, Callback<> onTap,
                       Color color) {
  Group& button = parent.add<Group>();
  button.moveTo(box.center());
  button.add<Rect>({.width = box.width, .height = box.height, .color = TRANSPARENT});
  // Low boxes get smaller text: a height of 46 gives 23, while 76 stops at 26.
  button.add<Text>(label, Text::Options{.fontSize = std::min(26.0, box.height / 2),
                                        .maxWidth = box.width - 20,
                                        .color = color});
  button.swallowInput();
  button.setOnTap(std::move(onTap));
  return button;
}

}  // namespace zq
