// The present box at work: its header, and the granting of what is taken.
#pragma once

#include "scene/header.hpp"
#include "view/present_box.hpp"

namespace zq {

/// A member of the screen that owns the box. `User::presentReceived` tells of each receipt.
class PresentBoxController {
public:
  PresentBoxController(Game& game, View& parent);

  void show();
  void hide();

private:
  void receive(const UserPresent& present, const std::vector<ItemEntry>& items,
               std::optional<std::string> selected);

  Game& game_;
  PresentBox& box_;
  Header header_;
};

}  // namespace zq
