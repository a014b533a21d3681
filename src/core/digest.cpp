#include "core/digest.hpp"

#include <vector>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "core/error.hpp"

namespace zq {
namespace {

using Bytes = std::vector<unsigned char>;

const unsigned char* bytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

std::string toHex(const Bytes& bytes) {
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string digest(const EVP_MD* kind, std::string_view data) {
  Bytes sum(EVP_MD_get_size(kind));
  require(EVP_Digest(data.data(), data.size(), sum.data(), nullptr, kind, nullptr) == 1,
          "ダイジェストを計算できません");
  return toHex(sum);
}

}  // namespace

std::string md5(std::string_view data) {
  return digest(EVP_md5(), data);
}
std::string sha1(std::string_view data) {
  return digest(EVP_sha1(), data);
}
std::string sha256(std::string_view data) {
  return digest(EVP_sha256(), data);
}

std::string encodeBase64(std::string_view data) {
  Bytes text((data.size() + 2) / 3 * 4 + 1);
  const int length = EVP_EncodeBlock(text.data(), bytesOf(data), static_cast<int>(data.size()));
  return {text.begin(), text.begin() + length};
}

std::optional<std::string> decodeBase64(std::string_view text) {
  Bytes data(text.size() / 4 * 3 + 3);
  const int length = EVP_DecodeBlock(data.data(), bytesOf(text), static_cast<int>(text.size()));
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
  if (length < padding) {
    return std::nullopt;
  }
  return std::string(data.begin(), data.begin() + length - padding);
}

std::string randomToken(int bytes) {
  Bytes token(bytes);
  require(RAND_bytes(token.data(), bytes) == 1, "乱数を作れません");
  return toHex(token);
}

bool equalSecrets(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace zq
