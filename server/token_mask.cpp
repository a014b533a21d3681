#include "server/token_mask.hpp"

#include "core/digest.hpp"
#include "core/text.hpp"

namespace zq::server {

namespace {

constexpr size_t TOKEN_DIGITS = 2 * TOKEN_BYTES;

bool isHexDigit(char c) {
  return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::string newToken() {
  return randomToken(TOKEN_BYTES);
}

TokenMask::TokenMask(const Call& call) : callersToken_(call.text("userToken", "")) {
  for (const char* table : {"users", "handed_over_tokens", "vkr_accounts"}) {
    for (const SqlRow& row : call.db.rows(fmt::format("SELECT token_digest FROM {}", table))) {
      if (row.columns.at(0)) {
        digests_.insert(*row.columns[0]);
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
  size_t start = 0;
  for (size_t at = 0; at + TOKEN_DIGITS <= masked.size();) {
    const std::string_view window = std::string_view(masked).substr(at, TOKEN_DIGITS);
    const auto notHex = std::ranges::find_if_not(window, isHexDigit);
    if (notHex != window.end()) {
      at += notHex - window.begin() + 1;
      continue;
    }
    if (digests_.contains(sha256(toLower(window)))) {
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
