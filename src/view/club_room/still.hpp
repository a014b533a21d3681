// One still over the whole screen.
#pragma once

#include "model/still.hpp"
#include "view/button.hpp"

namespace zq {

// Shown and hidden through `alpha` alone; the picture is put in on `show` and taken out once the
// fade-out is over.
class StillPopup : public View {
public:
  explicit StillPopup(Ui& ui) : View(ui) {
    alpha = 0;
    // The group of `picture_` already exists when this body runs, so the filter has to be moved
    // behind it.
    add<TapFilter>({}).toBack();
    addFrameButton(atlas::COMMON, "btn_close", {.x = 575, .y = -300, .onTap = [this] { hide(); }});
  }

  void show(const Still& still) {
    picture_.removeChildren();
    picture_.addImage(still.imagePath(), {.width = CONTENT_WIDTH, .height = CONTENT_HEIGHT});
    // Stops a fade-out still under way, whose completion would remove the picture just added.
    cancelAnimations();
    animate({.alpha = 1, .time = FADE_TIME});
  }

  void hide() {
    cancelAnimations();
    animate({.alpha = 0, .time = FADE_TIME, .onComplete = [this] { picture_.removeChildren(); }});
  }

private:
  static constexpr Duration FADE_TIME = 230ms;

  View& picture_ = addGroup();
};

}  // namespace zq
