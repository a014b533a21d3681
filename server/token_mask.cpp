#include "server/token_mask.hpp"

#include "core/digest.hpp"
#include "core/text.hpp"

namespace zq::server {

namespace {

constexpr size_t TOKEN_DIGITS = 2 * TOKEN_BYTES;

bool isHexDigit(char c) {
  return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

int valueOfDigit(char c) {
  return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

/// Nothing when the text is not a digest in hex.
std::optional<Sha256Sum> readSum(std::string_view hex) {
  Sha256Sum sum{};
  if (hex.size() != 2 * sum.size() || !std::ranges::all_of(hex, isHexDigit)) {
    return std::nullopt;
  }
  for (size_t i = 0; i < sum.size(); ++i) {
    sum[i] =
        static_cast<unsigned char>(valueOfDigit(hex[2 * i]) * 16 + valueOfDigit(hex[2 * i + 1]));
  }
  return sum;
}

}  // namespace

std::string newToken() {
  return randomToken(TOKEN_BYTES);
}

TokenMask::TokenMask(const Call& call) : callersToken_(call.text("userToken", "")) {
  for (const char* table : {"users", "handed_over_tokens", "vkr_accounts"}) {
    for (const SqlRow& row : call.db.rows(fmt::format("SELECT token_digest FROM {}", table))) {
      if (const auto sum = readSum(row.columns.at(0).value_or(""))) {
        digests_.insert(*sum);
      }
    }
  }
}

std::string TokenMask::operator()(std::string_view text) const {
  std::string masked(text);
  if (!callersToken_.empty()) {
    masked = replaceAll(masked, callersToken_, MASK);
  }
  // Each window of a token's length in each run of hex digits, since a token may stand inside a
  // longer run; the digests are of the lower-case form in which tokens are handed out.
  std::string kept;
  std::array<char, TOKEN_DIGITS> lower{};
  size_t start = 0;
  for (size_t at = 0; at + TOKEN_DIGITS <= masked.size();) {
    const std::string_view window = std::string_view(masked).substr(at, TOKEN_DIGITS);
    const auto notHex = std::ranges::find_if_not(window, isHexDigit);
    if (notHex != window.end()) {
      at += notHex - window.begin() + 1;
      continue;
    }
    std::ranges::transform(window, lower.begin(), [](char c) {
      return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    if (digests_.contains(sha256_.of(std::string_view(lower.data(), lower.size())))) {
      kept.append(masked, start, at - start).append(MASK);
      at += TOKEN_DIGITS;
      start = at;
    } else {
      ++at;
    }
  }
  return kept.append(masked, start);
}

Query TokenMask::keep(const Query& keys) const {
  Query kept;
  for (const auto& [key, value] : keys) {
    if (!isSecretKey(key)) {
      kept[(*this)(key)] = (*this)(value);
    }
  }
  return kept;
}

}  // namespace zq::server
