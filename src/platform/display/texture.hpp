// Pictures as the renderer draws them.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/display/bitmap.hpp"

struct SDL_Texture;

namespace zq {

/// A picture file is decoded only when it is first drawn, and its pixels are not kept.
class Texture {
public:
  Texture(Path path, Size size) : path_(std::move(path)), size_(size) {}
  explicit Texture(Bitmap bitmap);

  Size size() const { return size_; }
  /// The pixels, which are kept from then on.
  const Bitmap& bitmap();
  /// The pixels, for changing those inside `area`.
  Bitmap& edit(const Box& area);

private:
  friend class Window;

  Bitmap decode() const;

  Path path_;
  Size size_;
  std::optional<Bitmap> bitmap_;
  std::optional<Box> changed_;
  std::shared_ptr<SDL_Texture> uploaded_;
};

/// A part of a texture with the size at which it is shown. Without a texture it draws nothing.
struct Frame {
  /// The whole of a texture, which may be null, at one unit a pixel.
  static Frame of(std::shared_ptr<Texture> texture, std::string name = "");

  std::shared_ptr<Texture> texture;
  /// In the texture's pixels.
  Box source;
  Size size;
  /// Where the source lies within `size`: smaller when transparent margins were cut away.
  Box content;
  std::string name;

  explicit operator bool() const { return texture != nullptr; }
  /// The pixel at a point of the frame, given as fractions of its size.
  Pixel sample(Vec2 fraction) const;
};

/// Shares textures by file; each is freed with its last user.
class Textures {
public:
  /// Null when the file is missing or no picture.
  std::shared_ptr<Texture> load(const Path& path);
  std::shared_ptr<Texture> make(Bitmap bitmap);

  size_t bytesInUse() const;

private:
  std::map<Path, std::weak_ptr<Texture>> files_;
  std::vector<std::weak_ptr<Texture>> all_;
};

}  // namespace zq
