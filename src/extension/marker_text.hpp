// The typewriter text.
#pragma once

#include "extension/colors.hpp"
#include "platform/display/group.hpp"
#include "platform/text/text.hpp"

namespace zq {

/// Reveals a text character by character; "*" switches the highlight on and off, and every text
/// starts unhighlighted. A character whose right edge would pass `width` starts a new row, but for
/// 。、？?！!♪, which stay at the end of theirs. Nothing shows until `start` or `showAll`.
/// `SOFT_BREAK` is not drawn: with `keepsPhrases` a row breaks there, or after a mark that ends a
/// phrase, and moves the rest of its phrase down with it; a full-width space then stays at the end
/// of its row too.
class MarkerText : public Group {
public:
  /// Where a row may break, in a text that keeps its phrases.
  static constexpr std::string_view SOFT_BREAK = "\u200b";

  struct Options {
    std::string text;
    /// The left edge of every row.
    double left = 0;
    /// The middle of the first row.
    double top = 0;
    double fontSize = 32;
    double width = 10000;
    double lineMargin = 4;
    Color color1 = colors::lightBlue;
    Duration interval = 50ms;
    Font font = Font::display;
    bool keepsPhrases = false;
  };

  MarkerText(Stage& stage, const Options& options);

  /// Lays a new text out, hidden. `onComplete` runs once, when all of it shows.
  void setText(std::string text, Callback<> onComplete = {});
  /// As it was given, with its marks.
  const std::string& text() const { return options_.text; }

  /// Schedules every character again from now; what already shows stays.
  void start();
  /// Freezes the text where it is.
  void cancel();
  void showAll();
  bool isAllShown() const { return shownCount_ == characters_.size(); }

private:
  void showUpTo(size_t count);
  /// Moves the characters from `first` on to the start of a new row.
  void startRow(size_t first);

  Options options_;
  std::vector<Text*> characters_;
  size_t shownCount_ = 0;
  Vec2 pen_;
  std::vector<Timer> typing_;
  Callback<> onComplete_;
};

}  // namespace zq
