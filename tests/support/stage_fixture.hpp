// A bare stage, for testing the display layer without the game.
#pragma once

#include "platform/display/shapes.hpp"
#include "platform/display/stage.hpp"
#include "platform/text/fonts.hpp"
#include "support/fixture.hpp"

namespace zq {

class StageFixture : public Fixture {
protected:
  void click(Vec2 position) {
    stage.input().press(position);
    stage.input().release(position);
  }

  Stage stage{scheduler,
              {builtResourceFolder() / "font/Makinas-4-Square.otf",
               builtResourceFolder() / "font/system.ttc"}};
  Group& root = stage.root();
};

}  // namespace zq
