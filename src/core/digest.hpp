// Digests, Base64, random tokens and sealed secrets.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zq {

/// In lower-case hexadecimal digits.
std::string md5(std::string_view data);
std::string sha1(std::string_view data);
std::string sha256(std::string_view data);
/// Proves that whoever made it knows the key.
std::string hmacSha256(std::string_view key, std::string_view data);

std::string encodeBase64(std::string_view data);
std::optional<std::string> decodeBase64(std::string_view text);

/// For a secret short enough to be guessed, such as a code that a player types: slow on purpose,
/// so that a stolen digest cannot be tried against every code. `salt` tells equal secrets apart.
std::string slowDigest(std::string_view secret, std::string_view salt);

/// Unguessable bytes, as twice as many hexadecimal digits.
std::string randomToken(int bytes = 20);
/// Compares without telling by its speed how much of a secret was right.
bool equalSecrets(std::string_view a, std::string_view b);

/// Encrypts `text` so that only a holder of `key`, a secret of any length, can read it; in Base64.
std::string seal(std::string_view key, std::string_view text);
/// Nothing when the key is another one or the sealed text was altered.
std::optional<std::string> unseal(std::string_view key, std::string_view sealed);

}  // namespace zq
