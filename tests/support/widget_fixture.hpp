// A bare stage with a finger, for testing what needs no game around it.
#pragma once

#include "platform/display/stage.hpp"
#include "platform/text/fonts.hpp"
#include "support/fixture.hpp"

namespace zq {

class WidgetFixture : public Fixture {
protected:
  void tap(Vec2 point) {
    input.press(point);
    input.release(point);
  }

  /// Moves a finger in even steps, one a frame, and keeps it down.
  void drag(Vec2 from, Vec2 to, int steps = 10) {
    input.press(from);
    for (int step = 1; step <= steps; ++step) {
      wait(16ms);
      input.move(from + (to - from) * (1.0 * step / steps));
    }
  }

  void press(const std::string& keyName) {
    input.sendKey({keyName, true});
    input.sendKey({keyName, false});
  }

  /// The text on screen that reads so, or null.
  const Text* findText(std::string_view wanted, const Group* group = nullptr) {
    for (const auto& child : (group ? group : &root)->children()) {
      const auto* inner = dynamic_cast<const Group*>(child.get());
      const auto* text = inner ? findText(wanted, inner) : dynamic_cast<const Text*>(child.get());
      if (text && text->text() == wanted && text->isOnScreen()) {
        return text;
      }
    }
    return nullptr;
  }

  void tapText(std::string_view wanted) {
    const Text* text = findText(wanted);
    ASSERT_TRUE(text) << wanted;
    tap(text->contentBounds().center());
  }

  Stage stage{scheduler,
              {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
               "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"}};
  Group& root = stage.root();
  Input& input = stage.input();
};

}  // namespace zq
