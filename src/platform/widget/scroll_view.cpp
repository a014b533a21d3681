/*
 * Moves a content group behind a clip by finger, wheel, fling or animated glide. Positions run
 * from zero at the start down to the negative furthestPosition. A touch first belongs to the view;
 * once it has moved far enough, takeFocus hands it to the grip, whose listener follows the finger
 * and starts coasting on release. Gliding and coasting exclude each other through stopMoving, and
 * limitReached is emitted once per gesture.
 */
#include "platform/widget/scroll_view.hpp"

#include "platform/display/draw_list.hpp"
#include "platform/display/stage.hpp"

namespace zq {
namespace {

constexpr double WHEEL_STEP = 90;
/// The share of the finger's way that the content follows beyond an end.
constexpr double OVERSCROLL_GIVE = 0.35;
/// A fling takes its speed from this last stretch of the drag.
constexpr Duration FLING_WINDOW = 100ms;
/// In units a second.
constexpr double RESTING_SPEED = 12;

/// What is left after `elapsed` of something that decays with that time constant.
double decay(Duration elapsed, Duration constant) {
  // Factors multiply, so two steps of 10 ms slow things as much as one of 20 ms, whatever the
  // frame rate. After one time constant 37% is left.
  return std::exp(-toSeconds(elapsed) / toSeconds(constant));
}

}  // namespace

ScrollView::ScrollView(Stage& stage, const Options& options)
    : Group(stage),
      options_(options),
      frame_(add<Group>()),
      content_(frame_.add<Group>()),
      grip_(add<Group>()) {
  moveTo(options.x, options.y);
  clip = anchored({options.width, options.height});
  // Puts content position (0, 0) at the view's top-left corner, whatever the anchor.
  frame_.moveTo(clip->x, clip->y);
  // The grip's alpha is also the scroll bar's: zero hides the bar, and draw reads it while it
  // fades.
  grip_.alpha = 0;
  touchListener = [this](const Touch& touch) { return onTouch(touch); };
  wheelListener = [this](const Wheel& wheel) { return onWheel(wheel); };
  grip_.touchListener = [this](const Touch& touch) { return onDrag(touch); };
}

ScrollView* ScrollView::around(const DisplayObject& object) {
  // Starts at the parent, so a view that asks for itself gets the one outside it.
  for (Group* group = object.parent(); group; group = group->parent()) {
    if (auto* view = dynamic_cast<ScrollView*>(group)) {
      return view;
    }
  }
  return nullptr;
}

bool ScrollView::isDrag(const Touch& touch) {
  const Vec2 way = touch.position - touch.start;
  return std::max(std::abs(way.x), std::abs(way.y)) > DRAG_THRESHOLD;
}

void ScrollView::scrollToPosition(Vec2 position, Duration time, Callback<> onComplete) {
  stopMoving();
  if (time <= 0ms) {
    // Without a duration the move and the callback both happen before this returns.
    content_.moveTo(position);
    onComplete();
    return;
  }
  // Remembered so that onWheel can add further notches to the end of a glide that is still
  // running.
  glideTarget_ = position;
  gliding_ = content_.animate({.x = position.x,
                               .y = position.y,
                               .time = time,
                               .easing = outQuad,
                               .onComplete = onComplete});
}

void ScrollView::takeFocus(const Touch& touch) {
  const Vec2 way = touch.position - touch.start;
  // The longer axis decides. A sideways drag on a vertical list goes to the scroll view around it,
  // and on outwards until one can move that way; with none outside, this view keeps it.
  const bool isAcross = std::abs(way.x) > std::abs(way.y) ? options_.horizontalScrollDisabled
                                                          : options_.verticalScrollDisabled;
  if (ScrollView* outer = around(*this); outer && isAcross) {
    return outer->takeFocus(touch);
  }
  stage().input().setFocus(grip_);
  isLimitAnnounced_ = false;
  // followFinger measures from the last sample, so there must be one before the grip gets its
  // first move.
  samples_ = {{stage().scheduler().now(), contentToLocal(touch.position)}};
}

void ScrollView::collectHits(Vec2 point, std::vector<DisplayObject*>& hits) {
  Group::collectHits(point, hits);
  DisplayObject::collectHits(point, hits);
}

void ScrollView::draw(DrawList& list, const Transform& world, const Color& color) const {
  if (options_.backgroundColor.a > 0) {
    list.addBox(*clip, world, color * options_.backgroundColor);
  }
  Group::draw(list, world, color);
  if (grip_.alpha <= 0) {
    return;
  }
  const Vec2 furthest = furthestPosition();
  // Clamped, so the bar stays inside the view while the content is pulled beyond an end.
  const Vec2 position = clamped(getContentPosition());
  const Color barColor = color * Color(0.8, 0.7 * grip_.alpha);
  if (furthest.y < 0) {
    // The visible share of the content: a view of 300 over 900 gives a bar 100 long, which at
    // position -600 starts 200 down and ends at the bottom.
    const double share = clip->height / (clip->height - furthest.y);
    list.addBox({clip->right() - 7, clip->y - position.y * share, 5, clip->height * share}, world,
                barColor);
  }
  if (furthest.x < 0) {
    const double share = clip->width / (clip->width - furthest.x);
    list.addBox({clip->x - position.x * share, clip->bottom() - 7, clip->width * share, 5}, world,
                barColor);
  }
}

Vec2 ScrollView::furthestPosition() const {
  const auto reach = [this] { return content_.localBounds(); };
  const double width = options_.horizontalScrollDisabled ? 0
                       : scrollWidth_                    ? *scrollWidth_
                                                         : reach().right();
  const double height = options_.verticalScrollDisabled ? 0
                        : scrollHeight_                 ? *scrollHeight_
                                                        : reach().bottom();
  // Content of 500 in a view of 300 gives -200, and shorter content gives 0. The result is never
  // positive, which the std::clamp calls in clamped rely on.
  return {std::min(0.0, options_.width - width), std::min(0.0, options_.height - height)};
}

/// An axis that the player cannot move is left as it is.
Vec2 ScrollView::clamped(Vec2 position) const {
  const Vec2 furthest = furthestPosition();
  return {options_.horizontalScrollDisabled ? position.x : std::clamp(position.x, furthest.x, 0.0),
          options_.verticalScrollDisabled ? position.y : std::clamp(position.y, furthest.y, 0.0)};
}

Vec2 ScrollView::alongFreeAxes(Vec2 way) const {
  return {options_.horizontalScrollDisabled ? 0 : way.x,
          options_.verticalScrollDisabled ? 0 : way.y};
}

bool ScrollView::onTouch(const Touch& touch) {
  if (touch.phase == Touch::Phase::began) {
    // The view holds the touch until it proves to be a drag; later moves count only while it still
    // has the focus.
    stage().input().setFocus(*this);
    // A finger that catches a fling wants it stopped, not a tap.
    if (coasting_.isPending() && velocity_.length() > 10 * RESTING_SPEED) {
      coasting_.cancel();
      takeFocus(touch);
    }
  } else if (touch.phase == Touch::Phase::moved && stage().input().hasFocus(*this) &&
             isDrag(touch)) {
    takeFocus(touch);
  }
  return true;
}

bool ScrollView::onDrag(const Touch& touch) {
  // At least one axis must be free.
  const bool canMove = !isLocked_ && alongFreeAxes({1, 1}) != Vec2{};
  if (canMove) {
    followFinger(contentToLocal(touch.position));
  }
  // A glide still running at release is left to finish.
  if (touch.isOver() && !gliding_.isPending()) {
    // Coasting starts even at zero speed, because it also brings content back from beyond an end.
    // A cancelled touch does not fling.
    startCoasting(canMove && touch.phase == Touch::Phase::ended ? fingerVelocity() : Vec2{});
  }
  return true;
}

bool ScrollView::onWheel(const Wheel& wheel) {
  Vec2 notches = alongFreeAxes(wheel.delta);
  // Most mice have one wheel, so it also turns a sideways list, unless that lies in another.
  if (notches == Vec2{} && !around(*this)) {
    notches = alongFreeAxes({wheel.delta.y, 0});
  }
  if (isLocked_ || notches == Vec2{}) {
    return false;
  }
  const Vec2 wanted =
      (gliding_.isPending() ? glideTarget_ : getContentPosition()) - notches * WHEEL_STEP;
  scrollToPosition(clamped(wanted), 120ms);
  flashScrollBar();
  // Each turn of the wheel past an end may announce it again.
  isLimitAnnounced_ = false;
  announceLimit(wanted);
  return true;
}

void ScrollView::followFinger(Vec2 finger) {
  const Vec2 way = alongFreeAxes(finger - samples_.back().position);
  const Duration now = stage().scheduler().now();
  samples_.push_back({now, finger});
  // The sample just added has age zero, so the queue cannot run empty.
  while (now - samples_.front().time > FLING_WINDOW) {
    samples_.pop_front();
  }
  // A finger that rests still adds its sample, which lowers the speed of a later fling, but does
  // not stop a glide.
  if (way == Vec2{}) {
    return;
  }
  stopMoving();
  const Vec2 position = getContentPosition();
  // Turns the reduced overshoot back into finger travel before adding to it: content shown 35 past
  // the top stands for 100, and 20 more make 120, shown as 42. The finger's way back thus retraces
  // its way out.
  const Vec2 beyond = (position - clamped(position)) * (1 / OVERSCROLL_GIVE);
  const Vec2 wanted = clamped(position) + beyond + way;
  content_.moveTo(clamped(wanted) + (wanted - clamped(wanted)) * OVERSCROLL_GIVE);
  flashScrollBar();
  announceLimit(wanted);
}

Vec2 ScrollView::fingerVelocity() const {
  const double seconds = toSeconds(samples_.back().time - samples_.front().time);
  const Vec2 way = alongFreeAxes(samples_.back().position - samples_.front().position);
  // A single sample, or several at the same moment, gives no speed rather than a division by zero.
  return seconds > 0 ? way * (1 / seconds) : Vec2{};
}

void ScrollView::startCoasting(Vec2 velocity) {
  stopMoving();
  velocity_ = velocity;
  coasting_ = scope().eachFrame([this](Duration elapsed) { coast(elapsed); });
}

/// Slows down by friction; beyond an end it brakes hard and springs back.
void ScrollView::coast(Duration elapsed) {
  const Vec2 moved = getContentPosition() + velocity_ * toSeconds(elapsed);
  const Vec2 inside = clamped(moved);
  // Overshoot and speed decay separately for each axis, so hitting one end does not brake movement
  // along the other axis.
  const Vec2 beyond = (moved - inside) * decay(elapsed, 80ms);
  velocity_.x *= decay(elapsed, beyond.x == 0 ? 325ms : 30ms);
  velocity_.y *= decay(elapsed, beyond.y == 0 ? 325ms : 30ms);
  // Both must be small: a slow view still beyond an end has to spring back first, and the last
  // half unit is snapped.
  if (velocity_.length() < RESTING_SPEED && beyond.length() < 0.5) {
    coasting_.cancel();
    content_.moveTo(inside);
  } else {
    content_.moveTo(inside + beyond);
    flashScrollBar();
  }
  // Given the position before it was pulled back; the clamped one would not show that an end was
  // passed.
  announceLimit(moved);
}

void ScrollView::stopMoving() {
  coasting_.cancel();
  gliding_.cancel();
}

void ScrollView::announceLimit(Vec2 position) {
  const Vec2 beyond = position - clamped(position);
  // The flag is set only when the position is beyond an end, as the second test is skipped
  // otherwise. It stays set until the next drag or wheel turn.
  if (beyond == Vec2{} || std::exchange(isLimitAnnounced_, true)) {
    return;
  }
  // When both axes are beyond, the vertical edge is announced. A positive position means that the
  // content was pulled away from the top or left.
  if (beyond.y != 0) {
    limitReached.emit(beyond.y > 0 ? Edge::top : Edge::bottom);
  } else {
    limitReached.emit(beyond.x > 0 ? Edge::left : Edge::right);
  }
}

void ScrollView::flashScrollBar() {
  if (!options_.hideScrollBar) {
    // An earlier fade would go on lowering the alpha, so it is stopped before the bar is shown
    // again.
    grip_.cancelAnimations();
    grip_.alpha = 1;
    grip_.animate({.alpha = 0, .time = 300ms, .delay = 400ms});
  }
}

}  // namespace zq
