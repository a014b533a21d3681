// A skeleton on the screen.
#pragma once

#include "platform/display/display_object.hpp"
#include "platform/skeleton/skeleton.hpp"

namespace zq {

class Texture;

/// Shows the skeleton as of its last `updateWorldTransform`, with its origin at x and y.
class SkeletonSprite : public DisplayObject {
public:
  /// A texture for each page of the skeleton's atlas.
  using Pages = std::vector<std::shared_ptr<Texture>>;

  SkeletonSprite(Stage& stage, std::shared_ptr<const SkeletonData> data, Pages pages);

  Box localBounds() const override;

  Skeleton skeleton;

protected:
  void draw(DrawList& list, const Transform& world, const Color& color) const override;

private:
  Pages pages_;
};

}  // namespace zq
