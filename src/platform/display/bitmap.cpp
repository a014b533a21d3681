/*
 * Turns PNG and JPEG bytes into RGBA pixels, and pixels into PNG files. Both measure and decode
 * first pass the bytes through measurePicture, which reads the size from the headers. A picture
 * without its end marker, or with a side out of range, is therefore refused before SDL_image sees
 * it.
 */
#include "platform/display/bitmap.hpp"

#include <SDL_image.h>

namespace zq {
namespace {

constexpr int MAX_SIDE = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The casts matter where char is signed: a byte of 0xFF would otherwise count as -1. Bytes 0x04
// 0xB0 give 1200.
int bigEndian16(std::string_view bytes, size_t at) {
  return static_cast<unsigned char>(bytes[at]) << 8 | static_cast<unsigned char>(bytes[at + 1]);
}

std::optional<Size> measurePng(std::string_view bytes) {
  if (bytes.size() < 45 || !bytes.ends_with("IEND\xAE\x42\x60\x82")) {
    return std::nullopt;
  }
  // Summed as double, since the upper half shifted within an int could overflow. Halves 1 and 0
  // give 65536, which measurePicture then refuses.
  const auto side = [&](size_t at) {
    return bigEndian16(bytes, at) * 65536.0 + bigEndian16(bytes, at + 2);
  };
  return Size{side(16), side(20)};
}

std::optional<Size> measureJpeg(std::string_view bytes) {
  if (bytes.rfind("\xFF\xD9") == bytes.npos) {
    return std::nullopt;
  }
  // Hops from segment to segment: the length after the marker counts its own two bytes but not the
  // marker, so length 16 at offset 2 leads to 20. Even length 0 moves on by 2, so the loop ends.
  for (size_t at = 2; at + 9 < bytes.size(); at += 2 + bigEndian16(bytes, at + 2)) {
    const int marker = bigEndian16(bytes, at);
    if (marker >= 0xFFC0 && marker <= 0xFFC2) {
      return Size{1.0 * bigEndian16(bytes, at + 7), 1.0 * bigEndian16(bytes, at + 5)};
    }
  }
  return std::nullopt;
}

std::optional<Size> measurePicture(std::string_view bytes) {
  const auto size = bytes.starts_with("\x89PNG")    ? measurePng(bytes)
                    : bytes.starts_with("\xFF\xD8") ? measureJpeg(bytes)
                                                    : std::nullopt;
  const auto fits = [](double side) { return side >= 1 && side <= MAX_SIDE; };
  return size && fits(size->width) && fits(size->height) ? size : std::nullopt;
}

}  // namespace

Pixels::Pixels(size_t count, Pixel fill)
    : owner_(new Pixel[count], [](void* pixels) { delete[] static_cast<Pixel*>(pixels); }),
      data_(static_cast<Pixel*>(owner_.get())),
      size_(count) {
  std::fill(begin(), end(), fill);
}

Pixels::Pixels(Pixel* adopted, size_t count, void (*free)(void*), void* owner)
    : owner_(owner, free), data_(adopted), size_(count) {}

// Copies the pixels themselves, so a copy shares no memory with its source although the owner is a
// shared_ptr.
Pixels::Pixels(const Pixels& other) : Pixels(other.size_, {}) {
  std::copy(other.begin(), other.end(), begin());
}

Pixels& Pixels::operator=(const Pixels& other) {
  if (this != &other) {
    *this = Pixels(other);
  }
  return *this;
}

std::optional<Bitmap::Measure> Bitmap::measure(const Path& path) {
  const auto bytes = readFile(path).value_or("");
  const auto size = measurePicture(bytes);
  // A PNG is never reported as opaque, even when all its pixels are.
  return size ? std::optional(Measure{*size, bytes.starts_with("\xFF\xD8")}) : std::nullopt;
}

std::optional<Bitmap> Bitmap::load(const Path& path) {
  return decode(readFile(path).value_or(""));
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
  if (!measurePicture(bytes)) {
    return std::nullopt;
  }
  SDL_Surface* surface =
      IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!surface) {
    return std::nullopt;
  }
  const int width = surface->w;
  const int height = surface->h;
  const auto count = static_cast<size_t>(width) * height;
  // A picture with alpha comes out of the decoder as the renderer takes it: keep those pixels, so
  // that a large picture is not held twice.
  if (surface->format->format == SDL_PIXELFORMAT_RGBA32 && surface->pitch == width * 4) {
    const auto free = [](void* owner) { SDL_FreeSurface(static_cast<SDL_Surface*>(owner)); };
    // The surface becomes the owner and must not be freed here. The pitch test is needed because a
    // Bitmap has no padding: row y starts at y * width.
    return Bitmap(width, height,
                  Pixels(static_cast<Pixel*>(surface->pixels), count, free, surface));
  }
  const Surface decoded(surface, SDL_FreeSurface);
  Bitmap bitmap(width, height);
  const Surface into(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), width, height, 32,
                                                        width * 4, SDL_PIXELFORMAT_RGBA32),
                     SDL_FreeSurface);
  // Copies alpha as it is. Blending would mix each colour with the transparent black beneath,
  // turning a half-transparent red of 255 into about 128.
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
  if (!into || SDL_BlitSurface(surface, nullptr, into.get(), nullptr) != 0) {
    return std::nullopt;
  }
  return bitmap;
}

bool Bitmap::savePng(const Path& path) const {
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                         width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Bitmap Coverage::paint(Pixel color, int left, int top, int partWidth, int partHeight) const {
  Bitmap bitmap(partWidth, partHeight, color);
  for (int y = 0; y < partHeight; ++y) {
    for (int x = 0; x < partWidth; ++x) {
      bitmap.at(x, y).a = at(left + x, top + y);
    }
  }
  return bitmap;
}

Pixel Bitmap::sample(Vec2 point) const {
  // The test comes before the casts, which round toward zero: -0.5 would otherwise land in column
  // 0.
  const bool isInside = point.x >= 0 && point.x < width && point.y >= 0 && point.y < height;
  return isInside ? pixels[static_cast<int>(point.y) * width + static_cast<int>(point.x)] : Pixel{};
}

}  // namespace zq
