// Reads a web page into what the in-game web view can show: text, pictures and links.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zq {

struct HtmlBlock {
  enum class Kind { paragraph, heading, image, rule };

  Kind kind = Kind::paragraph;
  /// The text, or the address of a picture as the page wrote it.
  std::string content;
  /// Where a tap leads, as the page wrote it; empty for nowhere.
  std::string link;

  bool operator==(const HtmlBlock&) const = default;
};

struct HtmlPage {
  /// Never fails. Scripts, styles and the controls of forms are left out; a link is a block of
  /// its own.
  static HtmlPage parse(std::string_view html);

  std::vector<HtmlBlock> blocks;
  /// The page asks for input, which takes a browser.
  bool hasForm = false;
};

/// The address that `reference` means on the page at `base`.
std::string resolveAddress(std::string_view base, std::string_view reference);

}  // namespace zq
