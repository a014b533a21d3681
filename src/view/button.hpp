// The game's one button.
#pragma once

#include "view/view.hpp"

namespace zq {

struct ButtonOptions {
  std::optional<double> x;
  std::optional<double> y;
  /// Of a nine-slice button.
  double width = 160;
  double height = 70;
  double scale = 1;
  /// Tints the art.
  Color color;
  /// A text, made smaller if it does not fit the art.
  std::string label;
  double fontSize = 24;
  Color labelColor;
  double labelX = 0;
  double labelY = 0;
  double anchorX = 0.5;
  double anchorY = 0.5;
  std::string seFile = "audio/se/push.mp3";
  /// For how long after a tap further ones are ignored.
  Duration invalidTime = 300ms;
  Callback<> onTapBegan;
  Callback<Button&> onTap;
};

/// Zooms while pressed, sounds on release, locks against repeated taps, and hands a drag to the
/// scroll view around it. No touch or tap passes through. `View::addButton` and its kin make one.
class Button : public View {
public:
  Button(Ui& ui, std::unique_ptr<Image> art, const ButtonOptions& options);

  /// A colour, when given, tints the art alone.
  void setEnabled(bool isEnabled, std::optional<Color> artColor = {});
  /// Disables and dims art and label, or undoes both.
  void setAvailable(bool isAvailable);
  /// Tints art and label alike.
  void setFillColor(Color color) override;
  /// Makes an object the label, in place of the one there was.
  void setLabelImage(DisplayObject& label, double labelX = 0, double labelY = 0);
  /// Labels the button with a text in the style that it was made with.
  Text& setLabel(std::string text);

  bool isEnabled() const { return isEnabled_; }
  bool isInvalidTime() const { return lock_.isPending(); }
  DisplayObject* labelImage() const { return labelImage_.get(); }

  Image& art;
  Callback<Button&> onTap;

private:
  void onTouch(const Touch& touch);
  void press();
  void release();
  void zoomTo(double factor);

  ButtonOptions options_;
  Weak<DisplayObject> labelImage_;
  bool isEnabled_ = true;
  /// The touch went down on the button while it answered: one that went down before it did, or
  /// while it was locked, is no tap of it.
  bool isPressed_ = false;
  Timer lock_;
  Timer zoom_;
};

}  // namespace zq
