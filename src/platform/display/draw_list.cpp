#include "platform/display/draw_list.hpp"

#include "platform/display/texture.hpp"

namespace zq {
namespace {

std::uint8_t toByte(double component) {
  return static_cast<std::uint8_t>(std::clamp(component, 0.0, 1.0) * 255 + 0.5);
}

DrawList::Vertex colored(const Color& color) {
  return {.r = toByte(color.r), .g = toByte(color.g), .b = toByte(color.b), .a = toByte(color.a)};
}

DrawList::Vertex placed(DrawList::Vertex vertex, Vec2 position, double u = 0, double v = 0) {
  vertex.x = static_cast<float>(position.x);
  vertex.y = static_cast<float>(position.y);
  vertex.u = static_cast<float>(u);
  vertex.v = static_cast<float>(v);
  return vertex;
}

}  // namespace

void DrawList::beginQuad(const std::shared_ptr<Texture>& texture, Blend blend) {
  const Batch* last = batches_.empty() ? nullptr : &batches_.back();
  if (!last || last->texture != texture || last->blend != blend || last->clip != clip) {
    batches_.push_back({texture, blend, clip, indices_.size()});
  }
  const int first = static_cast<int>(vertices_.size());
  indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void DrawList::addImage(const std::shared_ptr<Texture>& texture, const Box& source, const Box& box,
                        const Transform& world, const Color& color, Blend blend) {
  if (color.a <= 0 || world.applyToBox(box).intersected(clip).isEmpty()) {
    return;
  }
  const Size size = texture ? texture->size() : Size{1, 1};
  const double left = source.x / size.width;
  const double right = source.right() / size.width;
  const double top = source.y / size.height;
  const double bottom = source.bottom() / size.height;
  const Vertex vertex = colored(color);

  beginQuad(texture, blend);
  vertices_.insert(vertices_.end(),
                   {placed(vertex, world.apply({box.x, box.y}), left, top),
                    placed(vertex, world.apply({box.right(), box.y}), right, top),
                    placed(vertex, world.apply({box.right(), box.bottom()}), right, bottom),
                    placed(vertex, world.apply({box.x, box.bottom()}), left, bottom)});
}

void DrawList::addBox(const Box& box, const Transform& world, const Color& color) {
  addImage(nullptr, {}, box, world, color);
}

void DrawList::addQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
  if (clip.isEmpty()) {
    return;
  }
  beginQuad(nullptr, Blend::normal);
  for (const Corner* corner : {&a, &b, &c, &d}) {
    vertices_.push_back(placed(colored(corner->color), corner->position));
  }
}

void DrawList::clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

}  // namespace zq
