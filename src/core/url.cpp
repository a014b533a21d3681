/*
 * Turns query maps into text and back, takes addresses apart, and decides what kind of address a
 * text is. Url::parse cuts fragment and query off the end, then scheme and host off the front, and
 * what remains is the path. The predicates at the bottom judge the parsed parts, but look for
 * control characters in the raw text, because parsing drops the fragment.
 */
#include "core/url.hpp"

#include <array>
#include <cctype>
#include <charconv>

#include "core/lists.hpp"
#include "core/text.hpp"

namespace zq {
namespace {

// Kept in lower case, because Url::parse lowers the scheme that is compared with these.
constexpr std::array<std::string_view, 5> APP_SCHEMES = {"mailto", "twitter", "line", "market",
                                                         "itms-apps"};

bool hasControlCharacters(std::string_view text) {
  return std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == 0x7F; });
}

/// Cuts the text at the first `mark` and answers what came after it.
std::string_view cutTail(std::string_view& text, char mark) {
  const size_t at = text.find(mark);
  const std::string_view tail = at == text.npos ? "" : text.substr(at + 1);
  text = text.substr(0, at);
  return tail;
}

}  // namespace

std::string urlEncode(std::string_view text) {
  std::string encoded;
  for (const unsigned char c : text) {
    if (std::isalnum(c)) {
      encoded += static_cast<char>(c);
    } else if (c == ' ') {
      encoded += '+';
    } else {
      encoded += c == '\n' ? "%0D%0A" : fmt::format("%{:02X}", c);
    }
  }
  return encoded;
}

std::string urlDecode(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    // Both hex digits must be read: "%2F" becomes "/", while "%2G" and a "%" too close to the end
    // stay as written.
    if (text[i] == '%' && i + 2 < text.size() &&
        std::from_chars(&text[i + 1], &text[i + 2] + 1, byte, 16).ptr == &text[i + 2] + 1) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      decoded += text[i] == '+' ? ' ' : text[i];
    }
  }
  return decoded;
}

std::string encodeQuery(const Query& query) {
  std::string text;
  for (const auto& [key, value] : query) {
    text += fmt::format("{}{}={}", text.empty() ? "" : "&", urlEncode(key), urlEncode(value));
  }
  return text;
}

Query parseQuery(std::string_view text) {
  Query query;
  // Splitting comes before decoding, so an encoded "&" or "=" stays inside its value. Of "a=1&a=2"
  // the last value wins, and "=1" is dropped for want of a key.
  for (const std::string& pair : split(text, "&")) {
    std::string_view key = pair;
    const std::string_view value = cutTail(key, '=');
    if (!key.empty()) {
      query[urlDecode(key)] = urlDecode(value);
    }
  }
  return query;
}

std::string withQuery(std::string_view url, const Query& query) {
  const char* joint = query.empty() ? "" : url.find('?') == url.npos ? "?" : "&";
  return fmt::format("{}{}{}", url, joint, encodeQuery(query));
}

Url Url::parse(std::string_view text) {
  Url url;
  cutTail(text, '#');
  url.query = parseQuery(cutTail(text, '?'));
  // A colon ends a scheme when it stands before the first slash, so "/a:b" has none. A missing
  // slash is npos, which is larger than the position of a colon.
  if (const size_t colon = text.find(':'); colon < text.find('/')) {
    url.scheme = toLower(text.substr(0, colon));
    text.remove_prefix(colon + 1);
  }
  if (text.starts_with("//")) {
    // Without a further slash the count is npos - 2, which substr clamps to the end of the text.
    url.host = text.substr(2, text.find('/', 2) - 2);
    text.remove_prefix(2 + url.host.size());
  }
  url.path = text;
  return url;
}

bool Url::isLoopback() const {
  const size_t colon = host.rfind(':');
  const bool hasPort = colon != host.npos && parseInteger(host.substr(colon + 1));
  const std::string name = hasPort ? host.substr(0, colon) : host;
  return name == "127.0.0.1" || name == "localhost" || name == "[::1]";
}

bool isWebAddress(std::string_view url) {
  const Url parsed = Url::parse(url);
  return (parsed.scheme == "http" || parsed.scheme == "https") && !parsed.host.empty() &&
         !hasControlCharacters(url);
}

bool isSecureAddress(std::string_view url) {
  const Url parsed = Url::parse(url);
  // The web check comes along because a loopback host alone would let other schemes through.
  return isWebAddress(url) && (parsed.scheme == "https" || parsed.isLoopback());
}

bool isOpenableAddress(std::string_view url) {
  return isWebAddress(url) ||
         (contains(APP_SCHEMES, Url::parse(url).scheme) && !hasControlCharacters(url));
}

}  // namespace zq
