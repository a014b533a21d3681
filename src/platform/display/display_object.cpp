/*
 * Gives objects on the stage their place, listeners, transitions and order among siblings. Drawing
 * multiplies transforms from the parent down, while a hit test brings the point back through the
 * inverse. Transitions run as frame callbacks on the object's scope.
 */
#include "platform/display/display_object.hpp"

#include "platform/display/stage.hpp"

namespace zq {

DisplayObject::DisplayObject(Stage& stage) : stage_(stage), self_(stage.scheduler()) {}

DisplayObject::~DisplayObject() = default;

void DisplayObject::moveTo(double newX, double newY) {
  x = newX;
  y = newY;
}

void DisplayObject::setAnchor(double newX, double newY) {
  anchorX = newX;
  anchorY = newY;
}

bool DisplayObject::isOnScreen() const {
  return isShowing() && (parent_ ? parent_->isOnScreen() : this == &stage_.root());
}

void DisplayObject::setOnTap(Callback<> onTap) {
  tapListener = [onTap](const Tap&) {
    onTap();
    return true;
  };
}

void DisplayObject::swallowInput() {
  const auto swallow = [](const auto&) { return true; };
  touchListener = swallow;
  tapListener = swallow;
  wheelListener = swallow;
}

Timer DisplayObject::animate(Transition transition) {
  // Ended transitions stay in the list until the next one starts; without this it would grow with
  // each call.
  std::erase_if(animations_, [](const Animation& old) { return !old.frames.isPending(); });
  std::string tag = transition.tag;
  // The callback must be able to cancel its own timer, which exists only once eachFrame has
  // returned, so both share a slot that is filled afterwards.
  const auto frames = std::make_shared<Timer>();
  *frames = scope_.eachFrame([frames, running = RunningTransition(*this, std::move(transition))](
                                 Duration elapsed) mutable {
    // The pending test keeps complete from running when the transition was cancelled during
    // advance.
    if (running.advance(elapsed) && frames->isPending()) {
      frames->cancel();
      running.complete();
    }
  });
  animations_.push_back({*frames, std::move(tag)});
  return *frames;
}

void DisplayObject::cancelAnimations() {
  for (Animation& animation : animations_) {
    animation.frames.cancel();
  }
}

bool DisplayObject::isAnimating() const {
  return std::ranges::any_of(
      animations_, [](const Animation& animation) { return animation.frames.isPending(); });
}

void DisplayObject::cancelTagged(std::string_view tag) {
  for (Animation& animation : animations_) {
    if (animation.tag == tag) {
      animation.frames.cancel();
    }
  }
}

void DisplayObject::toFront() {
  if (parent_) {
    parent_->insert(*this);
  }
}

void DisplayObject::toBack() {
  if (parent_) {
    parent_->insert(*this, 0);
  }
}

void DisplayObject::removeSelf() {
  if (parent_) {
    // Handed to the stage before close, because the object is still running this method and must
    // outlive it.
    stage_.bury(parent_->release(*this));
    close();
  }
}

Transform DisplayObject::worldTransform() const {
  return parent_ ? parent_->worldTransform() * transform() : transform();
}

void DisplayObject::render(DrawList& list, const Transform& parent, const Color& inherited) const {
  if (isShowing()) {
    // Alpha multiplies down the tree, 0.5 inside 0.5 giving 0.25, and an own alpha above 1 counts
    // as 1.
    draw(list, parent * transform(), inherited * tint * Color(1, std::min(alpha, 1.0)));
  }
}

void DisplayObject::collectHits(Vec2 point, std::vector<DisplayObject*>& hits) {
  if ((isShowing() || isHitTestable) && covers(transform().inverse().apply(point))) {
    hits.push_back(this);
  }
}

}  // namespace zq
