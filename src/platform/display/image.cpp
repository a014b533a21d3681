/*
 * Draws a frame stretched, cut into nine cells or repeated, by pairing boxes in local space with
 * boxes of source pixels and handing each pair to DrawList::addImage. setFrame resets size to the
 * frame's own, so the nine-slice and tiled constructors set theirs after the base has run.
 * applyMask replaces the frame with one whose pixels come from a recipe. Touches by pixel need a
 * hit mask, which setFrame and hitTestByPixel request, so either may come first.
 */
#include "platform/display/image.hpp"

#include <array>

#include "platform/display/draw_list.hpp"
#include "platform/display/stage.hpp"

namespace zq {
namespace {

/// The box that lies in `to` as `part` lies in `from`.
Box mapPart(const Box& part, const Box& from, const Box& to) {
  // The source box must have width and height, as both divide. A part at 10, 20 wide, in a box 100
  // wide lands at 5, 10 wide, in one of 50.
  const double xRatio = to.width / from.width;
  const double yRatio = to.height / from.height;
  return {to.x + (part.x - from.x) * xRatio, to.y + (part.y - from.y) * yRatio, part.width * xRatio,
          part.height * yRatio};
}

/// The four lines that cut a length into two corners and a middle.
std::array<double, 4> cuts(double start, double length, double corner) {
  // Capping at half keeps the lines in order when the corners do not fit: length 40 with corner 30
  // gives 0, 20, 20, 40, with an empty middle.
  corner = std::min(corner, length / 2);
  return {start, start + corner, start + length - corner, start + length};
}

}  // namespace

Image::Image(Stage& stage, Frame frame) : DisplayObject(stage) {
  setFrame(std::move(frame));
}

void Image::setFrame(Frame frame) {
  frame_ = std::move(frame);
  size = frame_.size;
  name = frame_.name;
  if (isHitTestedByPixel_ && frame_) {
    frame_.texture->prepareHitMask();
  }
}

void Image::applyMask(const Frame& mask, double maskScale) {
  if (!frame_ || !mask) {
    return;
  }
  // The pixels are made on a worker, so the frames go there without their textures.
  Frame picture = frame_;
  Frame cover = mask;
  picture.texture = cover.texture = nullptr;
  // How many scaled masks fit in the image at its present size. For an image 200 wide and a mask
  // 100 wide the ratio is 2, so a quarter of the way across the image is the mask's left edge: 0.5
  // + (0.25 - 0.5) * 2 = 0.
  const Vec2 ratio{size.width / (mask.size.width * maskScale),
                   size.height / (mask.size.height * maskScale)};
  const Size masked{std::floor(frame_.size.width), std::floor(frame_.size.height)};
  auto recipe = [picture, pictureRecipe = frame_.texture->recipe(), cover,
                 coverRecipe = mask.texture->recipe(), ratio, masked]() -> std::optional<Bitmap> {
    const auto pixels = pictureRecipe();
    const auto coverPixels = coverRecipe();
    if (!pixels || !coverPixels) {
      return std::nullopt;
    }
    Bitmap bitmap(static_cast<int>(masked.width), static_cast<int>(masked.height));
    for (int row = 0; row < bitmap.height; ++row) {
      for (int column = 0; column < bitmap.width; ++column) {
        const Vec2 at{(column + 0.5) / bitmap.width, (row + 0.5) / bitmap.height};
        const Pixel light = cover.sample(
            *coverPixels, {0.5 + (at.x - 0.5) * ratio.x, 0.5 + (at.y - 0.5) * ratio.y});
        Pixel& pixel = bitmap.at(column, row) = picture.sample(*pixels, at);
        // Dividing by 255 twice undoes the scale of both factors: two of 255 leave the alpha as it
        // was, and a zero in either clears it.
        pixel.a = pixel.a * light.r * light.a / (255 * 255);
      }
    }
    return bitmap;
  };
  // Assigned directly and not through setFrame, so that size keeps the value the image is shown
  // at.
  frame_ = Frame::of(stage().textures().make(std::move(recipe), masked, frame_.name), frame_.name);
}

void Image::draw(DrawList& list, const Transform& world, const Color& color) const {
  if (frame_) {
    const Box whole{0, 0, frame_.size.width, frame_.size.height};
    list.addImage(frame_.texture, frame_.source, mapPart(frame_.content, whole, localBounds()),
                  world, color);
  }
}

bool Image::covers(Vec2 point) const {
  const Box box = localBounds();
  const Vec2 fraction{(point.x - box.x) / box.width, (point.y - box.y) / box.height};
  // The bounds are tested first, so the fraction is looked up only for points inside the box.
  return box.contains(point) && (!isHitTestedByPixel_ || frame_.isOpaqueAt(fraction));
}

void Image::hitTestByPixel() {
  isHitTestedByPixel_ = true;
  if (frame_) {
    frame_.texture->prepareHitMask();
  }
}

NineSlice::NineSlice(Stage& stage, Frame frame, Size panelSize) : Image(stage, std::move(frame)) {
  size = panelSize;
}

void NineSlice::draw(DrawList& list, const Transform& world, const Color& color) const {
  if (!isLoaded()) {
    return;
  }
  const Box& source = frame().source;
  const Box box = localBounds();
  const auto us = cuts(source.x, source.width, source.width / 3);
  const auto vs = cuts(source.y, source.height, source.height / 3);
  // Source corners are a third of the source, screen corners a third of the frame's size. A frame
  // 90 wide on a panel 300 wide is cut at 0, 30, 270 and 300, so only the middle stretches.
  const auto xs = cuts(box.x, box.width, frame().size.width / 3);
  const auto ys = cuts(box.y, box.height, frame().size.height / 3);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const auto& across, const auto& down) {
        return Box::between({across[column], down[row]}, {across[column + 1], down[row + 1]});
      };
      list.addImage(frame().texture, cell(us, vs), cell(xs, ys), world, color);
    }
  }
}

TiledImage::TiledImage(Stage& stage, Frame frame, Size areaSize, Size tileSize)
    : Image(stage, std::move(frame)), tileSize_(tileSize) {
  size = areaSize;
}

void TiledImage::draw(DrawList& list, const Transform& world, const Color& color) const {
  // A tile size of zero would never advance the loops below.
  if (!isLoaded() || tileSize_.width < 1 || tileSize_.height < 1) {
    return;
  }
  const Box box = localBounds();
  const auto firstEdge = [](double center, double length, double tile) {
    // Starts from the centred tile and steps back by whole tiles until the near edge is covered.
    // For length 100 and tile 30, the centred tile starts at 35 and two steps back give -25.
    return center - tile / 2 - std::ceil((length - tile) / 2 / tile) * tile;
  };
  const double left = firstEdge(box.center().x, box.width, tileSize_.width);
  const double top = firstEdge(box.center().y, box.height, tileSize_.height);
  for (double tileY = top; tileY < box.bottom(); tileY += tileSize_.height) {
    for (double tileX = left; tileX < box.right(); tileX += tileSize_.width) {
      const Box tile{tileX, tileY, tileSize_.width, tileSize_.height};
      const Box shown = tile.intersected(box);
      // A tile that crosses the edge is cropped in the source by the same share, so its picture is
      // cut off and not squeezed.
      list.addImage(frame().texture, mapPart(shown, tile, frame().source), shown, world, color);
    }
  }
}

}  // namespace zq
