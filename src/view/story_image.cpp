/*
 * Plays a series of pictures in a frame by stacking them all at once, hidden, and taking the top
 * one away at each step to uncover the next. The steps are timers in `playing_`, which a new
 * `show` cancels before it loads its own pictures.
 */
#include "view/story_image.hpp"

#include "config/settings.hpp"
#include "platform/display/stage.hpp"
#include "util/patcher/file_loader.hpp"
#include "util/spine_helper.hpp"
#include "view/popup.hpp"

namespace zq {

StoryImage::StoryImage(Ui& ui, const Options& options) : View(ui), imageWidth_(options.imageWidth) {
  y = options.y;
  alpha = 0;
  addPanel("3x3_bg_blur.png", {.width = options.frameBlurWidth, .height = options.frameBlurWidth});
  addPanel(NEON_PANEL, {.width = options.frameWidth, .height = options.frameWidth});
  // The group is created with the members, before the constructor adds the panels, so it would lie
  // beneath them.
  imagesGroup_.toFront();
}

void StoryImage::show(const std::vector<std::string>& images, Callback<> onComplete) {
  clearImages();
  for (const std::string& image : images) {
    load(image);
  }
  // Counts what was loaded, not what was asked for, since `load` may leave a picture out.
  const int count = static_cast<int>(imagesGroup_.children().size());
  if (count == 0) {
    onComplete();
    return;
  }
  constexpr Duration FADE_TIME = 200ms;
  const Duration interval = count == 1 ? 200ms : 1000ms;
  cancelAnimations();
  animate({.alpha = 1, .time = FADE_TIME});
  for (int shown = 1; shown < count; ++shown) {
    // With three pictures the swaps come at 1200 and 2200 ms and completion at 3200 ms. A single
    // picture has no swap and completes at 400 ms.
    playing_.after(FADE_TIME + shown * interval, [this] {
      imagesGroup_.children().back()->removeSelf();
      imagesGroup_.children().back()->isVisible = true;
    });
  }
  imagesGroup_.children().back()->isVisible = true;
  playing_.after(FADE_TIME + count * interval, onComplete);
}

void StoryImage::hide(Callback<> onComplete) {
  cancelAnimations();
  if (alpha > 0) {
    animate({.alpha = 0, .time = 200ms, .onComplete = std::move(onComplete)});
  }
}

void StoryImage::clearImages() {
  // A swap still pending would reach for the last child of an emptied group.
  playing_.cancel();
  imagesGroup_.removeChildren();
}

/// Each picture waits, unseen, beneath those before it: they may have clear parts.
void StoryImage::load(const std::string& image) {
  const std::string path = "image/item/" + image;
  const auto file = ui.files.fileExists(path);
  DisplayObject* picture = nullptr;
  if (file && stage().textures().load(*file)) {
    picture = &imagesGroup_.addImage(path, {.width = imageWidth_, .height = imageWidth_});
  } else if (ui.settings.isDebug) {
    log::warn("ストーリー画像が表示できません。シートの設定ミスの可能性が高いです", image);
    picture = &imagesGroup_.add<Rect>({.width = imageWidth_, .height = imageWidth_});
  } else {
    ui.spines.report((file ? "ERROR: ストーリー画像が存在していますが、読み込めませんでした: "
                           : "ERROR: ストーリー画像が読み込めませんでした: ") +
                     path);
    return;
  }
  picture->isVisible = false;
  // After loading A, B and C the children run C, B, A, so `back()` is the first picture to show.
  picture->toBack();
}

}  // namespace zq
