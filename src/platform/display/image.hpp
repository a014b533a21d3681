// Pictures on screen: plain, nine-sliced and tiled.
#pragma once

#include "platform/display/display_object.hpp"
#include "platform/display/texture.hpp"

namespace zq {

/// A frame stretched to `size`.
class Image : public DisplayObject {
public:
  Image(Stage& stage, Frame frame);

  const Frame& frame() const { return frame_; }
  /// Shows another frame, at its own size.
  void setFrame(Frame frame);
  /// False when the picture could not be loaded, and nothing is drawn.
  bool isLoaded() const { return static_cast<bool>(frame_); }

  /// Keeps only what the light, opaque pixels of the mask cover. The mask is centred on the image.
  void applyMask(const Frame& mask, double maskScale = 1);

  Box localBounds() const override { return anchored(size); }

  /// Lets touches through its transparent pixels from now on.
  void hitTestByPixel();

  Size size;

protected:
  void draw(DrawList& list, const Transform& world, const Color& color) const override;
  bool covers(Vec2 localPoint) const override;

private:
  Frame frame_;
  bool isHitTestedByPixel_ = false;
};

/// A frame cut three by three: the corners keep their size, the edges and the centre stretch.
class NineSlice : public Image {
public:
  NineSlice(Stage& stage, Frame frame, Size panelSize);

protected:
  void draw(DrawList& list, const Transform& world, const Color& color) const override;
};

/// A rectangle filled with copies of a frame, one of them at its centre.
class TiledImage : public Image {
public:
  TiledImage(Stage& stage, Frame frame, Size areaSize, Size tileSize);

protected:
  void draw(DrawList& list, const Transform& world, const Color& color) const override;

private:
  Size tileSize_;
};

}  // namespace zq
