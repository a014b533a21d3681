/*
 * Turns touches into taps. A touch that begins takes the input focus and is judged by press; when
 * it ends inside the button, release checks again, plays the sound, starts the lock and calls
 * onTap. The lock is a pending timer, so the button answers again once invalidTime has run out.
 */
#include "view/button.hpp"

#include "platform/display/stage.hpp"
#include "platform/widget/scroll_view.hpp"
#include "util/audio_manager.hpp"

namespace zq {

Button::Button(Ui& ui, std::unique_ptr<Image> picture, const ButtonOptions& options)
    : View(ui), art(adopt(std::move(picture))), onTap(options.onTap), options_(options) {
  moveTo(options.x.value_or(0), options.y.value_or(0));
  setScale(options.scale);
  art.setAnchor(options.anchorX, options.anchorY);
  art.tint = options.color;
  if (!options.label.empty()) {
    setLabel(options.label);
  }
  tapListener = [](const Tap&) { return true; };
  touchListener = [this](const Touch& touch) {
    onTouch(touch);
    return true;
  };
}

void Button::setEnabled(bool isEnabled, std::optional<Color> artColor) {
  isEnabled_ = isEnabled;
  art.tint = artColor.value_or(art.tint);
}

void Button::setAvailable(bool isAvailable) {
  isEnabled_ = isAvailable;
  // Dims the whole view, unlike setEnabled, which leaves this tint alone: after
  // setAvailable(false), setEnabled(true) makes the button answer but keeps it at 0.4.
  tint = isAvailable ? 1 : 0.4;
}

void Button::setFillColor(Color color) {
  art.setFillColor(color);
  if (labelImage_) {
    labelImage_->setFillColor(color);
  }
}

void Button::setLabelImage(DisplayObject& label, double labelX, double labelY) {
  // Passing the present label again just moves it; without this check it would be removed first.
  if (labelImage() != &label) {
    labelImage_.remove();
  }
  labelImage_ = label;
  insert(label);
  label.moveTo(labelX, labelY);
}

Text& Button::setLabel(std::string text) {
  // Leaves 24 units of margin, but at least half the art for narrow buttons: 160 gives 136, while
  // 40 gives 20 instead of 16.
  Text& label = addText(std::move(text), {.fontSize = options_.fontSize,
                                          .maxWidth = std::max(art.width() - 24, art.width() / 2),
                                          .align = Align::center,
                                          .color = options_.labelColor});
  setLabelImage(label, options_.labelX, options_.labelY);
  return label;
}

void Button::onTouch(const Touch& touch) {
  Input& input = stage().input();
  if (touch.phase == Touch::Phase::began) {
    input.setFocus(*this);
    press();
  } else if (!input.hasFocus(*this)) {
    return;
  } else if (touch.isOver()) {
    // The exchange uses up the press even when the finger was lifted outside. A touch that is over
    // without having ended just zooms back.
    if (touch.phase == Touch::Phase::ended && std::exchange(isPressed_, false) && isOnScreen() &&
        contentBounds().contains(touch.position)) {
      release();
    }
    zoomTo(1);
  } else if (ScrollView* list = ScrollView::around(*this); list && ScrollView::isDrag(touch)) {
    zoomTo(1);
    // Once the list has the focus, the check above drops the rest of this touch, so a drag does
    // not end as a tap.
    list->takeFocus(touch);
  }
}

void Button::press() {
  // Forgets a press left by a touch that did not end normally, in case this one is refused.
  isPressed_ = false;
  if (isInvalidTime()) {
    log::print("ボタン無効化中です");
  } else if (isEnabled_) {
    isPressed_ = true;
    options_.onTapBegan();
    zoomTo(1.1);
  }
}

void Button::release() {
  if (isInvalidTime()) {
    log::print("ボタン無効化中です");
    return;
  }
  // The button may have been disabled while it was held down.
  if (!isEnabled_) {
    return;
  }
  ui.se.play(options_.seFile);
  log::print("ボタン無効化します");
  lock_ = scope().after(options_.invalidTime, [] { log::print("ボタン無効化解除"); });
  if (!onTap) {
    log::print("ボタンのリスナーを指定してください");
  }
  onTap(*this);
}

void Button::zoomTo(double factor) {
  zoom_.cancel();
  const double scale = options_.scale * factor;
  // copysign keeps a mirrored button mirrored: an xScale of -1 goes to -1.1, not 1.1.
  zoom_ = animate({.xScale = std::copysign(scale, xScale),
                   .yScale = std::copysign(scale, yScale),
                   .time = 50ms});
}

}  // namespace zq
