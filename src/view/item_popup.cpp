/*
 * Fades one item's name, picture and description in and out. Between uses the view stays in place
 * at zero opacity, without a picture.
 */
#include "view/item_popup.hpp"

#include "model/item.hpp"
#include "platform/widget/scroll_view.hpp"
#include "view/common_popup.hpp"

namespace zq {
namespace {

constexpr Duration FADE_TIME = 250ms;

}  // namespace

// The scroll view is made before the description, which is placed inside its content.
ItemPopup::ItemPopup(Ui& ui)
    : View(ui),
      scroll_(add<ScrollView>(
          {.x = 300, .y = 100, .width = 480, .height = 220, .horizontalScrollDisabled = true})),
      description_(scroll_.content().add<Text>(
          "", Text::Options{.fontSize = 24, .width = 480, .anchorX = 0, .anchorY = 0})) {
  alpha = 0;
  panel_.add<TapFilter>({.color = DIMMING});
  const Image& panel = panel_.addPanel("3x3_bg1.png", {0, -50, 1260, 600});
  panel_.addPanel("3x3_story_popup.png", {picture_.x, picture_.y, 220, 220});
  addCloseButton(*this, panel, {}, -290, [this] { hide(); });
}

void ItemPopup::show(const Item& item, Callback<> onHidden) {
  onHidden_ = std::move(onHidden);
  name_.setText(item.name);
  description_.setText(item.description);
  // The height comes from the text just set, so this must follow setText().
  scroll_.setScrollHeight(description_.height());
  scroll_.scrollToPosition({});
  picture_.removeChildren();
  addItemPicture(picture_, item, {}, 180);
  // Stops a fade-out still running, whose completion would remove the new picture and call the new
  // `onHidden_`.
  cancelAnimations();
  animate({.alpha = 1, .time = FADE_TIME});
}

void ItemPopup::hide() {
  cancelAnimations();
  animate({.alpha = 0, .time = FADE_TIME, .onComplete = [this] {
             picture_.removeChildren();
             onHidden_.callOnce();
           }});
}

Image& addItemPicture(View& parent, const Item& item, Vec2 position, double width) {
  Image& picture = parent.addImage(item.imagePath(), {position.x, position.y});
  // A picture 90 wide asked for at 180 gets scale 2. One that is not loaded has no width to reckon
  // with and keeps scale 1.
  picture.setScale(picture.isLoaded() ? width / picture.width() : 1);
  return picture;
}

}  // namespace zq
