/*
 * Turns bytes into numbers, pieces and characters, and back. Both UTF-8 readers take characters
 * through `takeCharacter`: `decodeUtf8` keeps going with a replacement for each malformed piece,
 * while `readUtf8` gives up on the whole text. `replaceAll` is a split joined again, and so
 * follows the rules of `split` for empty input.
 */
#include "core/text.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>

namespace zq {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Trailing characters, leading spaces and numbers out of range all give nothing. The finite check
// matters for doubles, since `from_chars` also accepts "inf" and "nan".
template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const bool isWhole = error == std::errc{} && end == text.data() + text.size();
  return isWhole && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) {
    return lead;
  }
  if (length == 1 || length > 4) {
    return REPLACEMENT;
  }
  // The mask keeps the lead byte's payload: 0xE2 has three leading ones, so 0x7F >> 3 = 0x0F
  // leaves 2.
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence is not consumed, so the next call reads it as a character
    // of its own.
    if (text.empty() || (text.front() & 0xC0) != 0x80) {
      return REPLACEMENT;
    }
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

}  // namespace

std::string trim(std::string_view text) {
  constexpr std::string_view SPACE = " \t\r\n\v\f";
  // In a text of spaces alone the search finds nothing, so `min` drops the whole text; below,
  // `npos + 1` wraps to 0.
  text.remove_prefix(std::min(text.find_first_not_of(SPACE), text.size()));
  return std::string(text.substr(0, text.find_last_not_of(SPACE) + 1));
}

std::vector<std::string> split(std::string_view text, std::string_view delimiter) {
  std::vector<std::string> pieces;
  // An empty delimiter would match forever without shortening the text, so it splits nothing.
  // Neighbouring delimiters give empty pieces, and an empty text gives one.
  for (size_t end; !delimiter.empty() && (end = text.find(delimiter)) != text.npos;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + delimiter.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return fmt::to_string(fmt::join(split(text, from), to));
}

std::string toLower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

std::optional<double> parseNumber(std::string_view text) {
  return parseWhole<double>(text);
}

std::optional<int> parseInteger(std::string_view text) {
  return parseWhole<int>(text);
}

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    characters += takeCharacter(text);
  }
  return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t c : characters) {
    const int tail = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
    // The cast keeps the low byte: for 0x20AC the tail is 2, 0xFF80 >> 2 ends in 0xE0, and with
    // the top bits, 2, the lead is 0xE2. The loop then adds 0x82 and 0xAC.
    text += static_cast<char>(tail == 0 ? c : (0xFF80 >> tail) | (c >> 6 * tail));
    for (int i = tail - 1; i >= 0; --i) {
      text += static_cast<char>(0x80 | ((c >> 6 * i) & 0x3F));
    }
  }
  return text;
}

bool isUnicodeSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::u32string trimUnicodeSpaces(std::u32string_view characters) {
  while (!characters.empty() && isUnicodeSpace(characters.front())) {
    characters.remove_prefix(1);
  }
  while (!characters.empty() && isUnicodeSpace(characters.back())) {
    characters.remove_suffix(1);
  }
  return std::u32string(characters);
}

std::optional<std::u32string> readUtf8(std::string_view text) {
  // The smallest character that needs each length; a smaller one is an overlong form.
  constexpr std::array<char32_t, 5> SHORTEST{0, 0, 0x80, 0x800, 0x10000};
  std::u32string characters;
  while (!text.empty()) {
    const size_t before = text.size();
    const int length = std::countl_one(static_cast<unsigned char>(text.front()));
    const char32_t character = takeCharacter(text);
    const bool isSingle = length == 0;
    // Counts the bytes taken rather than looking for the replacement character, which a valid text
    // may itself contain. The length is tested first because it also indexes `SHORTEST`.
    const bool isWhole = length >= 2 && length <= 4 &&
                         before - text.size() == static_cast<size_t>(length) &&
                         character >= SHORTEST[length];
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    if (!(isSingle || isWhole) || isSurrogate || character > 0x10FFFF) {
      return std::nullopt;
    }
    characters += character;
  }
  return characters;
}

bool isIdentifier(std::string_view name) {
  const auto isWordCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  return !name.empty() && !std::isdigit(static_cast<unsigned char>(name.front())) &&
         std::ranges::all_of(name, isWordCharacter);
}

// Fills slots such as `%s` or `%02d` in order. Slots left over when the values run out are copied
// as they stand.
std::string fillTemplate(std::string_view pattern, std::span<const std::string> values) {
  std::string text;
  auto value = values.begin();
  while (!pattern.empty()) {
    // The index of the letter after the digits; at most 3, so a width has at most two digits.
    const size_t kind = pattern.front() == '%' ? pattern.find_first_not_of("0123456789", 1) : 0;
    const bool isSlot = kind >= 1 && kind <= 3 && (pattern[kind] == 's' || pattern[kind] == 'd');
    if (isSlot && value != values.end()) {
      // For `%02d` and "7" the width is 2, so one '0' is added to give "07". Width counts bytes,
      // and a longer value is never cut.
      const size_t width = parseInteger(pattern.substr(1, kind - 1)).value_or(0);
      text.append(width - std::min(width, value->size()), pattern[1] == '0' ? '0' : ' ');
      text += *value++;
      pattern.remove_prefix(kind + 1);
    } else {
      text += pattern.front();
      pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
    }
  }
  return text;
}

}  // namespace zq
