/*
 * Passes the skeleton's pieces to the draw list in their order, back to front, and takes the
 * bounds from the same pieces, so both change together.
 */
#include "platform/skeleton/skeleton_sprite.hpp"

#include "core/error.hpp"
#include "platform/display/draw_list.hpp"
#include "platform/display/texture.hpp"

namespace zq {
namespace {

constexpr Box UNIT_SQUARE{0, 0, 1, 1};

}  // namespace

SkeletonSprite::SkeletonSprite(Stage& stage, std::shared_ptr<const SkeletonData> data, Pages pages)
    : DisplayObject(stage), skeleton(std::move(data)), pages_(std::move(pages)) {
  // `draw` uses a region's page as an index without a check, so the counts must agree.
  require(pages_.size() == skeleton.data().pages.size(), "every page needs a texture");
}

Box SkeletonSprite::localBounds() const {
  // Starting from nothing rather than an empty box keeps the origin out of the union.
  std::optional<Box> all;
  for (const Skeleton::Piece& piece : skeleton.pieces()) {
    const Box box = piece.placement.applyToBox(UNIT_SQUARE);
    all = all ? all->united(box) : box;
  }
  return all.value_or(Box{});
}

void SkeletonSprite::draw(DrawList& list, const Transform& world, const Color& color) const {
  for (const Skeleton::Piece& piece : skeleton.pieces()) {
    const auto& page = pages_[piece.region.page];
    const auto [width, height] = page->size();
    const Box& area = piece.region.area;
    // Shares become pixels of the actual texture: 0.25 is 256 pixels on a page 1024 wide and 512
    // on one of 2048.
    const Box source{area.x * width, area.y * height, area.width * width, area.height * height};
    list.addImage(page, source, UNIT_SQUARE, world * piece.placement, color * piece.color,
                  piece.isAdditive ? Blend::additive : Blend::normal);
  }
}

}  // namespace zq
