// Display objects that hold others.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/display_object.hpp"

namespace zq {

/// Owns its children and draws them in order, the last on top.
class Group : public DisplayObject {
public:
  using DisplayObject::DisplayObject;

  /// Makes a child on top of the others. Its constructor gets the stage, then the arguments.
  template <class T, class... Args>
  T& add(Args&&... args) {
    return adopt(std::make_unique<T>(stage(), std::forward<Args>(args)...));
  }

  /// The same for a class with `Options`, so that they can be written in braces.
  template <class T>
  T& add(const typename T::Options& options) {
    return adopt(std::make_unique<T>(stage(), options));
  }

  template <class T>
  T& adopt(std::unique_ptr<T> child) {
    T& added = *child;
    attach(std::move(child), children_.size());
    return added;
  }

  /// Moves an object here from wherever it is in the tree: on top, or at a place counted from 0.
  void insert(DisplayObject& object, size_t index = SIZE_MAX);
  void removeChildren();

  const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }

  /// Nothing is drawn or touched outside this rectangle of the group.
  std::optional<Box> clip;

  /// The clip rectangle, or else the one around all children.
  Box localBounds() const override;
  void cancelTagged(std::string_view tag) override;
  void collectHits(Vec2 point, std::vector<DisplayObject*>& hits) override;

protected:
  void draw(DrawList& list, const Transform& world, const Color& color) const override;
  void close() override;

private:
  friend class DisplayObject;
  friend class Stage;

  void attach(std::unique_ptr<DisplayObject> child, size_t index);
  std::unique_ptr<DisplayObject> release(DisplayObject& child);

  std::vector<std::unique_ptr<DisplayObject>> children_;
};

}  // namespace zq
