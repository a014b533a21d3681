// Text on screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/display_object.hpp"

namespace zq {

enum class Font { display, system };
enum class Align { left, center, right };

/// The rows of a paragraph no wider than `width`, each character as wide as `advance` says. A row
/// never starts with closing punctuation, a long-vowel mark, a small kana or a full-width space,
/// never ends with an opening bracket and never splits a Latin word or number; a paragraph's last
/// row does not hold one character alone (with at most its closing punctuation) when the one
/// before, with the small kana it may need, can join it.
std::vector<std::u32string> wrapParagraph(std::u32string_view paragraph, double width,
                                          const std::function<double(char32_t)>& advance);

/// Closing punctuation, a long-vowel mark, a small kana or a full-width space: what never starts a
/// row.
bool neverStartsRow(char32_t character);

/// Drawn at the size at which it is shown, so it is sharp in any window.
class Text : public DisplayObject {
public:
  struct Options {
    double x = 0;
    double y = 0;
    double fontSize = 32;
    /// The width of the block, in which rows wrap. Without one, the longest row gives it.
    std::optional<double> width;
    /// The height of the block, with the rows at its top. Without one, the rows give it.
    std::optional<double> height;
    /// The font is made smaller until the longest row is no wider than this.
    std::optional<double> maxWidth;
    Align align = Align::left;
    Color color;
    Font font = Font::display;
    double anchorX = 0.5;
    double anchorY = 0.5;
  };

  /// The distance between rows, as a multiple of the font size.
  static constexpr double LINE_HEIGHT = 1.25;

  Text(Stage& stage, std::string text, const Options& options);

  const std::string& text() const { return text_; }
  void setText(std::string text);
  double fontSize() const { return fontSize_; }
  void setFontSize(double fontSize);

  Box localBounds() const override { return anchored(size_); }

protected:
  void draw(DrawList& list, const Transform& world, const Color& color) const override;

private:
  struct Placed {
    char32_t character;
    /// On the baseline, from the block's top-left corner.
    Vec2 pen;
  };

  void layOut();
  double advance(char32_t character) const;
  double measure(std::u32string_view row) const;

  std::string text_;
  Options options_;
  double fontSize_ = 0;
  Size size_;
  std::vector<Placed> placed_;
};

}  // namespace zq
