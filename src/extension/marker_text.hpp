// The typewriter text.
#pragma once

#include "extension/colors.hpp"
#include "platform/display/group.hpp"
#include "platform/text/text.hpp"

namespace zq {

/// Reveals a text character by character; "*" switches the highlight on and off, and every text
/// starts unhighlighted. A character whose right edge would pass `width` starts a new row, but for
/// 。、？?！!♪, which stay at the end of theirs. Nothing shows until `start` or `showAll`.
class MarkerText : public Group {
public:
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

  Options options_;
  std::vector<Text*> characters_;
  size_t shownCount_ = 0;
  std::vector<Timer> typing_;
  Callback<> onComplete_;
};

}  // namespace zq
