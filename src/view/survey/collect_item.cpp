#include "view/survey/collect_item.hpp"

#include "extension/key_stack.hpp"
#include "model/item.hpp"
#include "util/audio_manager.hpp"
#include "view/item_popup.hpp"

namespace zq {

CollectItemPopup::CollectItemPopup(Ui& ui) : View(ui) {
  hide();
}

void CollectItemPopup::show(const Item& item, Callback<> onComplete) {
  hide();
  onComplete_ = std::move(onComplete);
  name_.setText(item.name);
  description_.setText(item.description);
  addItemPicture(picture_, item, {-280, 0}, 220);
  ui.keys.addKeyEventListener(shown_, [this](const KeyEvent& key) {
    if (key.isPressOf("enter") || key.isPressOf("escape")) {
      take();
    }
    return key.isDown;
  });
  alpha = 1;
  ui.se.play("audio/se/shock3_2.mp3");
}

void CollectItemPopup::hide() {
  picture_.removeChildren();
  shown_.cancel();
  alpha = 0;
}

void CollectItemPopup::take() {
  hide();
  onComplete_.callOnce();
}

}  // namespace zq
