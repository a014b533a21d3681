// Text helpers. All text is UTF-8.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace zq {

std::string trim(std::string_view text);
/// The pieces between delimiters, empty ones included.
std::vector<std::string> split(std::string_view text, std::string_view delimiter);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string toLower(std::string_view text);

/// The whole text read as a finite number, or nothing.
std::optional<double> parseNumber(std::string_view text);
std::optional<int> parseInteger(std::string_view text);

/// A byte that is not UTF-8 becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);
/// The characters of a text that is strictly UTF-8, or nothing: an overlong form, a surrogate or a
/// byte out of place refuses the whole text.
std::optional<std::u32string> readUtf8(std::string_view text);
/// Whether the character is one of Unicode's spaces: the ASCII ones, no-break spaces, the
/// typographic ones, U+3000 and the line and paragraph separators.
bool isUnicodeSpace(char32_t c);
/// The text without the Unicode spaces at either end.
std::u32string trimUnicodeSpaces(std::u32string_view characters);

/// Whether a name from outside may stand in SQL as a table name: ASCII letters, digits and "_".
bool isIdentifier(std::string_view name);

std::string fillTemplate(std::string_view pattern, std::span<const std::string> values);

/// Puts values into the `%s` and `%d` slots of a text from outside, in order. "%%" is a percent
/// sign and "%02d" pads; anything else, and a slot without a value, stays as it is written.
template <class... Values>
std::string fill(std::string_view pattern, const Values&... values) {
  return fillTemplate(pattern, std::vector<std::string>{fmt::to_string(values)...});
}

}  // namespace zq
