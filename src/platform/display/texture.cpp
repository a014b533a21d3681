#include "platform/display/texture.hpp"

#include "core/log.hpp"

namespace zq {

Texture::Texture(Bitmap bitmap)
    : size_{1.0 * bitmap.width, 1.0 * bitmap.height}, bitmap_(std::move(bitmap)) {}

Bitmap Texture::decode() const {
  auto bitmap = Bitmap::load(path_);
  if (!bitmap) {
    log::warn("画像が壊れています", path_);
    return Bitmap(1, 1);
  }
  return std::move(*bitmap);
}

const Bitmap& Texture::bitmap() {
  if (!bitmap_) {
    bitmap_ = decode();
  }
  return *bitmap_;
}

Bitmap& Texture::edit(const Box& area) {
  bitmap();
  changed_ = changed_ ? changed_->united(area) : area;
  return *bitmap_;
}

Frame Frame::of(std::shared_ptr<Texture> texture, std::string name) {
  const Size size = texture ? texture->size() : Size{};
  const Box whole{0, 0, size.width, size.height};
  return {std::move(texture), whole, size, whole, std::move(name)};
}

Pixel Frame::sample(Vec2 fraction) const {
  const Vec2 point{fraction.x * size.width, fraction.y * size.height};
  if (!texture || !content.contains(point)) {
    return {};
  }
  return texture->bitmap().sample(
      {source.x + (point.x - content.x) * source.width / content.width,
       source.y + (point.y - content.y) * source.height / content.height});
}

std::shared_ptr<Texture> Textures::load(const Path& path) {
  if (auto shared = files_[path].lock()) {
    return shared;
  }
  const auto size = Bitmap::measure(path);
  if (!size) {
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(path, *size);
  files_[path] = texture;
  std::erase_if(all_, [](const auto& old) { return old.expired(); });
  all_.push_back(texture);
  return texture;
}

std::shared_ptr<Texture> Textures::make(Bitmap bitmap) {
  auto texture = std::make_shared<Texture>(std::move(bitmap));
  all_.push_back(texture);
  return texture;
}

size_t Textures::bytesInUse() const {
  double pixels = 0;
  for (const auto& entry : all_) {
    if (const auto texture = entry.lock()) {
      pixels += texture->size().width * texture->size().height;
    }
  }
  return static_cast<size_t>(pixels) * sizeof(Pixel);
}

}  // namespace zq
