// Pixels in memory, and picture files.
#pragma once

#include <cstdint>
#include <memory>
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

/// A run of pixels, which may be memory that a decoder made and that is freed as it says.
class Pixels {
public:
  Pixels(size_t count, Pixel fill);
  Pixels(Pixel* adopted, size_t count, void (*free)(void*), void* owner);
  Pixels(const Pixels& other);
  Pixels(Pixels&&) noexcept = default;
  Pixels& operator=(const Pixels& other);
  Pixels& operator=(Pixels&&) noexcept = default;

  Pixel* data() { return data_; }
  const Pixel* data() const { return data_; }
  size_t size() const { return size_; }
  Pixel* begin() { return data_; }
  Pixel* end() { return data_ + size_; }
  const Pixel* begin() const { return data_; }
  const Pixel* end() const { return data_ + size_; }
  Pixel& operator[](size_t i) { return data_[i]; }
  const Pixel& operator[](size_t i) const { return data_[i]; }

private:
  std::shared_ptr<void> owner_;
  Pixel* data_;
  size_t size_;
};

struct Bitmap {
  Bitmap(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}
  Bitmap(int width, int height, Pixels pixels)
      : width(width), height(height), pixels(std::move(pixels)) {}

  /// Decodes a PNG or JPEG file.
  static std::optional<Bitmap> load(const Path& path);
  static std::optional<Bitmap> decode(std::string_view bytes);
  struct Measure {
    Size size;
    /// Whether every pixel is opaque: a JPEG's are.
    bool isOpaque;
  };
  /// The size of a PNG or JPEG file without decoding it; nothing when it is neither, or cut short.
  static std::optional<Measure> measure(const Path& path);
  [[nodiscard]] bool savePng(const Path& path) const;

  Pixel& at(int x, int y) { return pixels[y * width + x]; }
  /// Transparent outside the bitmap.
  Pixel sample(Vec2 point) const;

  int width;
  int height;
  Pixels pixels;
};

/// How much of each pixel a shape covers: a picture of one colour, such as a page of glyphs, at a
/// quarter of the memory.
struct Coverage {
  Coverage(int width, int height)
      : width(width), height(height), values(static_cast<size_t>(width) * height) {}

  std::uint8_t& at(int x, int y) { return values[static_cast<size_t>(y) * width + x]; }
  std::uint8_t at(int x, int y) const { return values[static_cast<size_t>(y) * width + x]; }
  /// The pixels of a part, in one colour whose alpha is the coverage.
  Bitmap paint(Pixel color, int left, int top, int partWidth, int partHeight) const;

  int width;
  int height;
  std::vector<std::uint8_t> values;
};

}  // namespace zq
