// What is kept of a text that anybody may send, such as an error report or a form: no account's
// token, under whatever name or inside whatever text it was sent.
#pragma once

#include <cstring>
#include <unordered_set>

#include "core/digest.hpp"
#include "server/api.hpp"

namespace zq::server {

/// The bytes of a token that the server hands out; it travels as twice as many hex digits.
constexpr int TOKEN_BYTES = 20;

/// A new token for an account.
std::string newToken();

/// Finds the tokens of the accounts in a text: the caller's, and every run of hex digits of a
/// token's length whose digest the server holds, whatever its case.
class TokenMask {
public:
  static constexpr std::string_view MASK = "[token]";

  explicit TokenMask(const Call& call);

  /// The text with each token in it replaced by `MASK`.
  std::string operator()(std::string_view text) const;
  /// The keys without those that name a secret, every name and value masked.
  Query keep(const Query& keys) const;

private:
  struct SumHash {
    /// A digest's bytes are as good as random.
    size_t operator()(const Sha256Sum& sum) const {
      size_t hash = 0;
      std::memcpy(&hash, sum.data(), sizeof(hash));
      return hash;
    }
  };

  std::unordered_set<Sha256Sum, SumHash> digests_;
  Sha256 sha256_;
  std::string callersToken_;
};

}  // namespace zq::server
