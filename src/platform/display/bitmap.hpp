// Pixels in memory, and picture files.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/files.hpp"
#include "core/geometry.hpp"

namespace zq {

struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

struct Bitmap {
  Bitmap(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

  /// Decodes a PNG or JPEG file.
  static std::optional<Bitmap> load(const Path& path);
  static std::optional<Bitmap> decode(std::string_view bytes);
  /// The size of a PNG or JPEG file without decoding it; nothing when it is neither, or cut short.
  static std::optional<Size> measure(const Path& path);
  [[nodiscard]] bool savePng(const Path& path) const;

  Pixel& at(int x, int y) { return pixels[y * width + x]; }
  /// Transparent outside the bitmap.
  Pixel sample(Vec2 point) const;

  int width;
  int height;
  std::vector<Pixel> pixels;
};

}  // namespace zq
