/*
 * Fills one popup with an item and reports once when it is closed; clear() returns it to its
 * empty, invisible state before each showing and again on closing.
 */
#include "view/survey/collect_item.hpp"

#include "extension/key_stack.hpp"
#include "model/item.hpp"
#include "util/audio_manager.hpp"
#include "view/item_popup.hpp"

namespace zq {

CollectItemPopup::CollectItemPopup(Ui& ui) : View(ui) {
  clear();
}

void CollectItemPopup::show(const Item& item, Callback<> onComplete) {
  clear();
  onComplete_ = std::move(onComplete);
  name_.setText(item.name);
  description_.setText(item.description);
  addItemPicture(picture_, item, {-280, 0}, 220);
  ui.keys.addKeyEventListener(shown_, [this](const KeyEvent& key) {
    if (key.isPressOf("enter") || key.isPressOf("escape")) {
      hide();
    }
    // Key presses are all consumed while the popup is up, not just the two that close it.
    return key.isDown;
  });
  alpha = 1;
  ui.se.play("audio/se/shock3_2.mp3");
}

void CollectItemPopup::hide() {
  clear();
  onComplete_.callOnce();
}

void CollectItemPopup::clear() {
  picture_.removeChildren();
  shown_.cancel();
  alpha = 0;
}

}  // namespace zq
