/*
 * Ties the display tree, its textures, fonts and input together, and maps the canvas to the
 * screen. render draws the tree through that mapping; objects removed from it wait in removed_
 * until endFrame destroys them. shutDown closes the tree before emptying it, and the destructor
 * runs it while the textures and fonts still exist.
 */
#include "platform/display/stage.hpp"

#include "platform/display/draw_list.hpp"
#include "platform/display/texture.hpp"
#include "platform/text/fonts.hpp"

namespace zq {
namespace {

constexpr Box CANVAS{0, 0, CONTENT_WIDTH, CONTENT_HEIGHT};

}  // namespace

Stage::Stage(Scheduler& scheduler, const FontFiles& fontFiles)
    : scheduler_(scheduler),
      textures_(std::make_unique<Textures>()),
      fonts_(std::make_unique<Fonts>(fontFiles, *textures_)),
      root_(std::make_unique<Group>(*this)),
      input_(*root_) {}

Stage::~Stage() {
  shutDown();
}

void Stage::shutDown() {
  root_->close();
  root_->removeChildren();
  endFrame();
}

void Stage::setScreenSize(Size pixels) {
  if (pixels != screenSize_ && pixels.width > 0 && pixels.height > 0) {
    screenSize_ = pixels;
    resized.emit();
  }
}

Transform Stage::canvasToScreen() const {
  const double scale = screenSize_.height / CONTENT_HEIGHT;
  const double left = std::round((screenSize_.width - CONTENT_WIDTH * scale) / 2);
  return Transform::of({left, 0}, 0, {scale, scale});
}

Box Stage::visibleArea() const {
  const Box screen{0, 0, screenSize_.width, screenSize_.height};
  return canvasToScreen().inverse().applyToBox(screen).intersected(CANVAS);
}

void Stage::render(DrawList& list) {
  list.start(canvasToScreen().applyToBox(visibleArea()));
  fonts_->beginFrame();
  root_->render(list, canvasToScreen(), WHITE);
}

// An object destroyed here may bury others; they go into the fresh list, and the loop runs until
// none follow.
void Stage::endFrame() {
  while (!removed_.empty()) {
    std::exchange(removed_, {});
  }
}

}  // namespace zq
