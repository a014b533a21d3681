/*
 * Keeps a list of owned children and passes drawing, hit tests, tag cancelling and closing down to
 * them. List order is drawing order, so hits are collected from the end, the front child first.
 * attach and release keep parent_ in step with the list, and a child attached to a closed group is
 * closed at once.
 */
#include "platform/display/group.hpp"

#include <ranges>

#include "core/error.hpp"
#include "platform/display/draw_list.hpp"

namespace zq {

void Group::attach(std::unique_ptr<DisplayObject> child, size_t index) {
  DisplayObject& added = *child;
  added.parent_ = this;
  children_.insert(children_.begin() + std::min(index, children_.size()), std::move(child));
  if (scope().isClosed()) {
    added.close();
  }
}

std::unique_ptr<DisplayObject> Group::release(DisplayObject& child) {
  const auto place = std::ranges::find(children_, &child, &std::unique_ptr<DisplayObject>::get);
  auto released = std::move(*place);
  children_.erase(place);
  released->parent_ = nullptr;
  return released;
}

void Group::insert(DisplayObject& object, size_t index) {
  require(object.parent_ != nullptr, "削除済みのオブジェクトは挿入できません");
  // The object is released first, so the index counts places without it: in A, B, C, moving A to 2
  // gives B, C, A.
  attach(object.parent_->release(object), index);
}

void Group::removeChildren() {
  while (!children_.empty()) {
    children_.back()->removeSelf();
  }
}

Box Group::localBounds() const {
  if (clip) {
    return *clip;
  }
  std::optional<Box> all;
  for (const auto& child : children_) {
    if (const Box box = child->bounds(); box.size() != Size{}) {
      all = all ? all->united(box) : box;
    }
  }
  return all.value_or(Box{});
}

void Group::cancelTagged(std::string_view tag) {
  DisplayObject::cancelTagged(tag);
  for (const auto& child : children_) {
    child->cancelTagged(tag);
  }
}

void Group::collectHits(Vec2 point, std::vector<DisplayObject*>& hits) {
  const Vec2 local = transform().inverse().apply(point);
  if (isShowing() && (!clip || clip->contains(local))) {
    for (const auto& child : std::views::reverse(children_)) {
      child->collectHits(local, hits);
    }
  }
}

void Group::draw(DrawList& list, const Transform& world, const Color& color) const {
  const Box outer = list.clip;
  if (clip) {
    list.clip = outer.intersected(world.applyToBox(*clip));
  }
  for (const auto& child : children_) {
    child->render(list, world, color);
  }
  // Siblings drawn after this group must get the outer clip back.
  list.clip = outer;
}

void Group::close() {
  // The group's own cleanups run first: they may still move a child elsewhere.
  DisplayObject::close();
  for (size_t i = children_.size(); i-- > 0;) {
    // Closing a child may shorten the list, so the index is checked again before use.
    if (i < children_.size()) {
      children_[i]->close();
    }
  }
}

}  // namespace zq
