// The root of the display tree and what its objects share.
#pragma once

#include "core/signal.hpp"
#include "platform/display/group.hpp"
#include "platform/input/input.hpp"

namespace zq {

class Fonts;
class Textures;
struct FontFiles;

/// The canvas has its origin at the top-left corner. It fills the screen's height, and its sides
/// are cropped. A stage needs no window: only showing its draw list does.
class Stage {
public:
  Stage(Scheduler& scheduler, const FontFiles& fontFiles);
  ~Stage();

  Group& root() { return *root_; }
  Scheduler& scheduler() const { return scheduler_; }
  Input& input() { return input_; }
  Textures& textures() { return *textures_; }
  Fonts& fonts() { return *fonts_; }

  /// In pixels.
  Size screenSize() const { return screenSize_; }
  void setScreenSize(Size pixels);
  Transform canvasToScreen() const;
  /// The part of the canvas that the screen shows.
  Box visibleArea() const;

  /// Replaces the contents of the list by the present frame.
  void render(DrawList& list);
  /// Destroys the objects that were removed since the last call.
  void endFrame();
  /// Closes every object's scope. Call it before destroying what their cleanups use.
  void shutDown();

  Signal<> resized;

private:
  friend class DisplayObject;
  void bury(std::unique_ptr<DisplayObject> object) { removed_.push_back(std::move(object)); }

  Scheduler& scheduler_;
  Size screenSize_{CONTENT_WIDTH, CONTENT_HEIGHT};
  std::unique_ptr<Textures> textures_;
  std::unique_ptr<Fonts> fonts_;
  std::vector<std::unique_ptr<DisplayObject>> removed_;
  std::unique_ptr<Group> root_;
  Input input_;
};

}  // namespace zq
