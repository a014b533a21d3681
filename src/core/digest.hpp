// Digests, Base64 and random tokens.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zq {

/// In lower-case hexadecimal digits.
std::string md5(std::string_view data);
std::string sha1(std::string_view data);
std::string sha256(std::string_view data);

std::string encodeBase64(std::string_view data);
std::optional<std::string> decodeBase64(std::string_view text);

/// Unguessable bytes, as twice as many hexadecimal digits.
std::string randomToken(int bytes = 20);
/// Compares without telling by its speed how much of a secret was right.
bool equalSecrets(std::string_view a, std::string_view b);

}  // namespace zq
