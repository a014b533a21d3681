// The group that the game's screens are built from.
#pragma once

#include <optional>
#include <string>

#include "core/log.hpp"
#include "core/text.hpp"
#include "extension/marker_text.hpp"
#include "extension/tap_filter.hpp"
#include "platform/display/image.hpp"
#include "view/atlases.hpp"
#include "view/ui.hpp"

namespace zq {

class Button;
struct ButtonOptions;

/// Where and how a picture is shown.
struct Placement {
  double x = 0;
  double y = 0;
  /// Stretches the picture; a panel needs both.
  std::optional<double> width;
  std::optional<double> height;
  double scale = 1;
  double alpha = 1;
  Color color;
  double anchorX = 0.5;
  double anchorY = 0.5;
};

/// A group that knows the `Ui`, so that each thing on a screen is one expression. Children are
/// drawn in the order in which they are added; a view usually keeps references to them as members:
///
///     Text& title_ = addText(tr("証拠品"), {.y = -260, .fontSize = 28});
class View : public Group {
public:
  explicit View(Ui& ui);

  /// Makes a child. Its constructor gets the `Ui`, or else the stage, then the arguments.
  template <class T, class... Args>
  T& add(Args&&... args) {
    if constexpr (std::is_base_of_v<View, T> || std::is_constructible_v<T, Ui&, Args...>) {
      return adopt(std::make_unique<T>(ui, std::forward<Args>(args)...));
    } else {
      return Group::add<T>(std::forward<Args>(args)...);
    }
  }

  /// The same for a class with `Options`, so that they can be written in braces.
  template <class T>
  T& add(const typename T::Options& options) {
    return add<T, const typename T::Options&>(options);
  }

  View& addGroup(double x = 0, double y = 0);
  Text& addText(std::string text, const Text::Options& options = {});
  /// A highlighted text that shows whole at once.
  MarkerText& addMarkedText(const MarkerText::Options& options);

  Image& addImage(const std::string& path, const Placement& placement = {});
  Image& addFrame(const std::string& atlas, std::string_view name, const Placement& placement = {});
  /// A frame that stands where the positions file of the atlas's folder puts it.
  Image& addPositioned(const std::string& atlas, std::string_view name);
  /// An image file that stands where the positions file of its folder puts it. Without an entry of
  /// that name, extension included, a 1 by 1 rectangle at the origin stands in for it.
  DisplayObject& addPositionedImage(const std::string& imageDir, const std::string& name);
  /// `sheet` is a file of "image/ui/frames", such as "3x3_story_popup.png", or a whole path. A
  /// panel takes the touches that begin on it; in a list, they still scroll.
  NineSlice& addPanel(std::string_view sheet, const Placement& placement);
  /// Fills the placement's size with copies of an image, each of the size `tile` or its own.
  TiledImage& addRepeatImage(const std::string& path, const Placement& placement,
                             std::optional<Size> tile = {});
  /// A tiled strip, twice as wide as the canvas, that drifts to the left for ever.
  TiledImage& addRepeatMoveImage(const std::string& path, Placement placement,
                                 std::optional<Size> tile = {});

  /// A nine-slice button; `sheet` as for a panel. These need "view/button.hpp".
  Button& addButton(std::string_view sheet, const ButtonOptions& options);
  Button& addFrameButton(const std::string& atlas, std::string_view name,
                         const ButtonOptions& options);
  /// Placed by the positions file, unless the options give an x or y.
  Button& addPositionedButton(const std::string& atlas, std::string_view name,
                              ButtonOptions options);

  /// Stands the view at the centre of the canvas, scaled to fit the window whatever its shape.
  void fitToScreen();

  /// The dictionary's wording of a key, with its slots filled.
  template <class... Values>
  std::string tr(std::string_view key, const Values&... values) const {
    return ui.tr(key, values...);
  }

  Ui& ui;

private:
  Frame nineSlice(std::string_view sheet) const;
  /// Where the positions file puts a frame, named with or without ".png".
  Vec2 positionOf(const std::string& imageDir, std::string_view name) const;
};

}  // namespace zq
