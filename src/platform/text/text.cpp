/*
 * Breaks text into rows, places each character on a baseline and draws it from the font atlas. A
 * change of text or size runs layOut, which wraps, measures, shrinks to the greatest width if
 * needed and stores the pen positions in the object's own units. draw then picks a raster size for
 * the current transform, so zooming needs no new layout.
 */
#include "platform/text/text.hpp"

#include <algorithm>
#include <functional>

#include "core/text.hpp"
#include "platform/display/draw_list.hpp"
#include "platform/display/stage.hpp"
#include "platform/text/fonts.hpp"

namespace zq {
namespace {

/// From the middle of a row down to its baseline, as a multiple of the font size.
constexpr double BASELINE = 0.38;
// A full-width space stays with the phrase before it.
constexpr std::u32string_view NEVER_FIRST =
    U"　、。，．,.！？!?：；・）」』】〉》〕］｝”’)"
    U"…ー～〜♪々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view NEVER_LAST = U"（「『【〈《〔［｛“‘(";
constexpr std::u32string_view NUMERALS =
    U"0123456789０１２３４５６７８９〇一二三四五六七八九十百千万";

// Latin letters, digits and signs next to each other count as one word, and a numeral holds on to
// whatever follows it except a plain space. The middle dot is left out of katakana, so a compound
// name may break after it.
bool mayBreakBetween(char32_t before, char32_t after) {
  const auto isInWord = [](char32_t c) { return c > ' ' && c < 0x7F; };
  // A number keeps its counter: 4つ, ３人, 10分, 四十二人.
  const auto isDigit = [](char32_t c) { return NUMERALS.find(c) != NUMERALS.npos; };
  // A katakana word stays whole: アルバイト, not ア/ルバイト.
  const auto isKatakana = [](char32_t c) { return c >= U'ァ' && c <= U'ヿ' && c != U'・'; };
  return !(isInWord(before) && isInWord(after)) && !(isDigit(before) && after > ' ') &&
         !(isKatakana(before) && isKatakana(after)) &&
         NEVER_FIRST.find(after) == NEVER_FIRST.npos && NEVER_LAST.find(before) == NEVER_LAST.npos;
}

double measure(std::u32string_view row, const std::function<double(char32_t)>& advance) {
  double width = 0;
  for (const char32_t character : row) {
    width += advance(character);
  }
  return width;
}

/// Large sizes come in steps, so that a zooming title does not fill the atlas.
int rasterSize(double pixels) {
  const int size = static_cast<int>(std::lround(std::clamp(pixels, 4.0, 256.0)));
  const int step = size <= 64 ? 1 : size <= 128 ? 8 : 32;
  // Rounds up to the step: 70 becomes 72, 130 becomes 160, and 64 or less stays as it is.
  return (size + step - 1) / step * step;
}

}  // namespace

bool neverStartsRow(char32_t character) {
  return NEVER_FIRST.find(character) != NEVER_FIRST.npos;
}

// Fills rows greedily, then may move the end of the last row but one down to a nearly empty last
// row.
std::vector<std::u32string> wrapParagraph(std::u32string_view paragraph, double width,
                                          const std::function<double(char32_t)>& advance) {
  const auto mayBreakAt = [&](size_t i) {
    return i > 0 && mayBreakBetween(paragraph[i - 1], paragraph[i]);
  };
  std::vector<std::u32string> rows;
  size_t start = 0;
  // The first pass runs even for an empty paragraph, which gives one empty row and so keeps blank
  // lines.
  while (start == 0 || start < paragraph.size()) {
    double used = 0;
    size_t end = start;
    // Zero means that no break was found; a real one is at least 1.
    size_t lastBreak = 0;
    for (; end < paragraph.size(); ++end) {
      // Noted before the width is tested, so a row may break right before the character that
      // overflows. With width 3 and characters of width 1, あいうえお gives あいう and えお.
      if (end > start && mayBreakAt(end)) {
        lastBreak = end;
      }
      used += advance(paragraph[end]);
      // A row takes at least one character however narrow the width, or the loop would not
      // advance. The small allowance absorbs rounding in the sum.
      if (end > start && used > width + 0.01) {
        // Without a permitted break the row is cut at the overflowing character.
        end = lastBreak > 0 ? lastBreak : end;
        break;
      }
    }
    rows.emplace_back(paragraph.substr(start, end - start));
    start = end;
    // Ends the loop for an empty paragraph too, where start stays 0.
    if (end == paragraph.size()) {
      break;
    }
  }
  if (rows.size() < 2) {
    return rows;
  }
  std::u32string& last = rows.back();
  std::u32string& above = rows[rows.size() - 2];
  if (std::count_if(last.begin(), last.end(), std::not_fn(neverStartsRow)) > 1 ||
      above.size() < 3) {
    return rows;
  }
  // A small kana or a long-vowel mark brings the character it belongs to: しょ/う。 becomes
  // /しょう。
  const size_t aboveStart = paragraph.size() - last.size() - above.size();
  // Tries one character first and goes back to at most three, leaving at least two above: a row of
  // 8 is tried at 7, 6 and 5.
  size_t cut = above.size() - 1;
  while (cut > 2 && !mayBreakAt(aboveStart + cut) && above.size() - cut < 3) {
    --cut;
  }
  const std::u32string joined = above.substr(cut) + last;
  // The search can stop at a place where no break is allowed, and the joined row can be too wide;
  // either way the rows stay as they were.
  if (mayBreakAt(aboveStart + cut) && measure(joined, advance) <= width + 0.01) {
    above.resize(cut);
    last = joined;
  }
  return rows;
}

Text::Text(Stage& stage, std::string text, const Options& options)
    : DisplayObject(stage), text_(std::move(text)), options_(options) {
  moveTo(options.x, options.y);
  setAnchor(options.anchorX, options.anchorY);
  tint = options.color;
  layOut();
}

void Text::setText(std::string text) {
  text_ = std::move(text);
  layOut();
}

void Text::setFontSize(double fontSize) {
  // The size asked for is kept apart from fontSize_, which maxWidth may reduce, so each layout
  // starts from the full size and shrinking does not add up.
  options_.fontSize = fontSize;
  layOut();
}

double Text::advance(char32_t character) const {
  return stage().fonts().advance(options_.font, character) * fontSize_;
}

double Text::measure(std::u32string_view row) const {
  return zq::measure(row, [this](char32_t c) { return advance(c); });
}

void Text::layOut() {
  // Must come before wrapping and measuring, since advance multiplies by it.
  fontSize_ = options_.fontSize;
  std::vector<std::u32string> rows;
  double longest = 0;
  for (const std::string& line : split(text_, "\n")) {
    std::u32string paragraph = decodeUtf8(line);
    // Drops control characters such as tabs and carriage returns.
    std::erase_if(paragraph, [](char32_t c) { return c < ' '; });
    if (!options_.width) {
      rows.push_back(std::move(paragraph));
      continue;
    }
    for (std::u32string& row :
         wrapParagraph(paragraph, *options_.width, [this](char32_t c) { return advance(c); })) {
      rows.push_back(std::move(row));
    }
  }
  for (const std::u32string& row : rows) {
    longest = std::max(longest, measure(row));
  }
  if (options_.maxWidth && longest > *options_.maxWidth) {
    // Widths grow in proportion to the size, so the rows need no new wrapping: size 32 with a
    // longest row of 400 and a limit of 300 becomes 24.
    fontSize_ *= *options_.maxWidth / longest;
    longest = *options_.maxWidth;
  }

  const double rowHeight = fontSize_ * LINE_HEIGHT;
  const double share = options_.align == Align::left     ? 0
                       : options_.align == Align::center ? 0.5
                                                         : 1;
  size_ = {options_.width.value_or(longest), options_.height.value_or(rowHeight * rows.size())};
  placed_.clear();
  // At size 32 a row is 40 high, so the first baseline lies at 20 + 12.16 = 32.16.
  Vec2 pen{0, rowHeight / 2 + fontSize_ * BASELINE};
  for (const std::u32string& row : rows) {
    // A centred row of 200 in a block of 300 starts at 50.
    pen.x = (size_.width - measure(row)) * share;
    for (const char32_t character : row) {
      placed_.push_back({character, pen});
      pen.x += measure({&character, 1});
    }
    pen.y += rowHeight;
  }
}

void Text::draw(DrawList& list, const Transform& world, const Color& color) const {
  const Box box = localBounds();
  // The root of the determinant is the scale of lengths: doubling both axes gives 4, so size 24 is
  // shown at 48.
  const double shownSize = fontSize_ * std::sqrt(std::abs(world.determinant()));
  // Rows can run past a block of fixed height, so its bounds cannot tell that nothing is visible.
  // The extra font size allows for glyphs that overhang.
  if (!options_.height && world.applyToBox(box.grown(fontSize_)).intersected(list.clip).isEmpty()) {
    return;
  }
  const int pixelSize = rasterSize(shownSize);
  // Upright text at about its raster size goes on whole pixels, unfiltered.
  const bool isCrisp = world.b == 0 && world.c == 0 && world.a > 0 &&
                       std::abs(world.a - world.d) < 0.001 &&
                       std::abs(shownSize - pixelSize) <= 0.5;
  // Undoes the raster size: 35 units shown at 70 pixels use a raster of 72, drawn at 35/72 units a
  // pixel.
  const double unitsPerPixel = fontSize_ / pixelSize;

  for (const auto& [character, offset] : placed_) {
    const Fonts::Glyph& glyph = stage().fonts().glyph(options_.font, character, pixelSize);
    if (!glyph.page) {
      continue;
    }
    const Vec2 pen{box.x + offset.x, box.y + offset.y};
    const Vec2 onScreen = world.apply(pen);
    const Transform place = isCrisp
                                ? Transform::of({std::round(onScreen.x), std::round(onScreen.y)})
                                : world * Transform::of(pen, 0, {unitsPerPixel, unitsPerPixel});
    list.addImage(glyph.page, glyph.source,
                  {glyph.offset.x, glyph.offset.y, glyph.source.width, glyph.source.height}, place,
                  color);
  }
}

}  // namespace zq
