/*
 * Wraps OpenSSL: every failing call of a digest, a key or a random source throws through
 * `require`, while input that cannot be decoded or opened gives an empty optional. Binary results
 * leave as hexadecimal digits or Base64, except for `Sha256::of`, which returns raw bytes. Sealing
 * derives a cipher key from the secret, encrypts under a fresh nonce and encodes the whole;
 * unsealing takes the same steps backwards and returns text once the tag has matched.
 */
#include "core/digest.hpp"

#include <fstream>
#include <memory>
#include <vector>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "core/error.hpp"

namespace zq {
namespace {

using Bytes = std::vector<unsigned char>;

const unsigned char* bytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

std::string toHex(const Bytes& bytes) {
  // Two digits for each byte, with the leading zero kept: the byte 10 gives "0a".
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string digest(const EVP_MD* kind, std::string_view data) {
  Bytes sum(EVP_MD_get_size(kind));
  require(EVP_Digest(data.data(), data.size(), sum.data(), nullptr, kind, nullptr) == 1,
          "ダイジェストを計算できません");
  return toHex(sum);
}

Bytes randomBytes(size_t count) {
  Bytes bytes(count);
  require(RAND_bytes(bytes.data(), static_cast<int>(count)) == 1, "乱数を作れません");
  return bytes;
}

// Part of every slow digest: with another count, the same secret and salt give another result, and
// digests kept from before no longer match.
constexpr int SLOW_DIGEST_ROUNDS = 100'000;
constexpr size_t KEY_BYTES = 32;
// The nonce length that GCM expects by default, so neither `seal` nor `unseal` sets one. This and
// the tag's size fix the layout of sealed texts; changing either makes existing ones unreadable.
constexpr size_t NONCE_BYTES = 12;
constexpr size_t TAG_BYTES = 16;

/// The cipher's key, made from a secret of any length. It cannot be had from the secret's digest.
Bytes sealingKey(std::string_view secret) {
  // The secret is the HMAC's key and this word its message. Changing the word changes every cipher
  // key.
  constexpr std::string_view PURPOSE = "sealing";
  // HMAC-SHA256 writes exactly 32 bytes, the key length of AES-256.
  Bytes key(KEY_BYTES);
  unsigned int length = 0;
  require(HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()), bytesOf(PURPOSE),
               PURPOSE.size(), key.data(), &length) != nullptr,
          "鍵を作れません");
  return key;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext newCipher() {
  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  require(context != nullptr, "暗号を使えません");
  return context;
}

}  // namespace

std::string md5(std::string_view data) {
  return digest(EVP_md5(), data);
}

// Defined here so that the header needs no OpenSSL types.
struct Md5::Context {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> digest{EVP_MD_CTX_new(),
                                                                 &EVP_MD_CTX_free};
};

Md5::Md5() : context_(std::make_unique<Context>()) {
  require(context_->digest && EVP_DigestInit_ex(context_->digest.get(), EVP_md5(), nullptr) == 1,
          "ダイジェストを計算できません");
}

// Must stand where `Context` is complete, because the unique_ptr deletes it here.
Md5::~Md5() = default;

void Md5::add(std::string_view bytes) {
  require(EVP_DigestUpdate(context_->digest.get(), bytes.data(), bytes.size()) == 1,
          "ダイジェストを計算できません");
}

std::string Md5::finish() {
  Bytes sum(EVP_MD_get_size(EVP_md5()));
  require(EVP_DigestFinal_ex(context_->digest.get(), sum.data(), nullptr) == 1,
          "ダイジェストを計算できません");
  return toHex(sum);
}

std::optional<std::string> md5OfFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  Md5 digest;
  std::string piece(1 << 16, '\0');
  // The last, shorter piece makes `read` fail but still counts bytes. A file of 100000 bytes gives
  // 65536, then 34464, then none, which ends the loop.
  while (in.read(piece.data(), static_cast<std::streamsize>(piece.size())) || in.gcount() > 0) {
    digest.add(std::string_view(piece).substr(0, static_cast<size_t>(in.gcount())));
  }
  // Reaching the end sets the fail and end flags but not `bad`, which marks a real read error; a
  // digest of half a file is not returned.
  return in.bad() ? std::nullopt : std::optional(digest.finish());
}

std::string sha1(std::string_view data) {
  return digest(EVP_sha1(), data);
}
std::string sha256(std::string_view data) {
  return digest(EVP_sha256(), data);
}

struct Sha256::Context {
  // Fetched once and kept, because OpenSSL 3 would otherwise look the implementation up again at
  // each start of a digest.
  std::unique_ptr<EVP_MD, decltype(&EVP_MD_free)> kind{EVP_MD_fetch(nullptr, "SHA256", nullptr),
                                                       &EVP_MD_free};
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> digest{EVP_MD_CTX_new(),
                                                                 &EVP_MD_CTX_free};
};

Sha256::Sha256() : context_(std::make_unique<Context>()) {
  require(context_->kind && context_->digest, "ダイジェストを計算できません");
}

Sha256::~Sha256() = default;

// Starting the digest anew clears what the last call left in the context. The method is const but
// writes to that shared context, so one object must not be used by two threads at once.
Sha256Sum Sha256::of(std::string_view data) const {
  Sha256Sum sum{};
  EVP_MD_CTX* digest = context_->digest.get();
  require(EVP_DigestInit_ex(digest, context_->kind.get(), nullptr) == 1 &&
              EVP_DigestUpdate(digest, data.data(), data.size()) == 1 &&
              EVP_DigestFinal_ex(digest, sum.data(), nullptr) == 1,
          "ダイジェストを計算できません");
  return sum;
}

std::string hmacSha256(std::string_view key, std::string_view data) {
  // Room for the longest digest OpenSSL has; cut below to the 32 bytes that SHA-256 fills, so the
  // result has 64 digits.
  Bytes sum(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  require(HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), bytesOf(data), data.size(),
               sum.data(), &length) != nullptr,
          "署名を計算できません");
  sum.resize(length);
  return toHex(sum);
}

std::string encodeBase64(std::string_view data) {
  // Four characters for every started group of three bytes, and one for the zero that
  // EVP_EncodeBlock appends: 4 bytes need 8 + 1. The returned length leaves that zero out.
  Bytes text((data.size() + 2) / 3 * 4 + 1);
  const int length = EVP_EncodeBlock(text.data(), bytesOf(data), static_cast<int>(data.size()));
  return {text.begin(), text.begin() + length};
}

std::optional<std::string> decodeBase64(std::string_view text) {
  Bytes data(text.size() / 4 * 3 + 3);
  const int length = EVP_DecodeBlock(data.data(), bytesOf(text), static_cast<int>(text.size()));
  // EVP_DecodeBlock counts padding as zero bytes, so they are cut off here: "TQ==" decodes to 3
  // bytes, less 2, which leaves "M".
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
  // Also catches the -1 that a failed decoding returns, since the padding is at least 0.
  if (length < padding) {
    return std::nullopt;
  }
  return std::string(data.begin(), data.begin() + length - padding);
}

std::string slowDigest(std::string_view secret, std::string_view salt) {
  // The size asked for is the size derived: 32 bytes, or 64 digits.
  Bytes sum(KEY_BYTES);
  require(PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()), bytesOf(salt),
                            static_cast<int>(salt.size()), SLOW_DIGEST_ROUNDS, EVP_sha256(),
                            static_cast<int>(sum.size()), sum.data()) == 1,
          "ダイジェストを計算できません");
  return toHex(sum);
}

std::string randomToken(int bytes) {
  return toHex(randomBytes(bytes));
}

bool equalSecrets(std::string_view a, std::string_view b) {
  // The sizes must match first, because CRYPTO_memcmp reads the same number of bytes from both. A
  // difference in length does show in the time taken.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// Authenticated encryption: the nonce, the cipher text and the tag, in that order.
std::string seal(std::string_view key, std::string_view text) {
  const Bytes cipherKey = sealingKey(key);
  // GCM must not use a nonce twice with one key, so each call draws a new one. Sealing the same
  // text twice therefore gives different results.
  Bytes sealed = randomBytes(NONCE_BYTES);
  // GCM's cipher text is as long as the text: 5 bytes make 12 + 5 + 16 = 33, or 44 characters of
  // Base64.
  sealed.resize(NONCE_BYTES + text.size() + TAG_BYTES);
  const CipherContext context = newCipher();
  int length = 0;
  // The order matters: the tag exists only after the final step.
  const bool isSealed =
      EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, cipherKey.data(),
                         sealed.data()) == 1 &&
      EVP_EncryptUpdate(context.get(), sealed.data() + NONCE_BYTES, &length, bytesOf(text),
                        static_cast<int>(text.size())) == 1 &&
      EVP_EncryptFinal_ex(context.get(), sealed.data() + NONCE_BYTES + length, &length) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(TAG_BYTES),
                          sealed.data() + NONCE_BYTES + text.size()) == 1;
  require(isSealed, "暗号にできません");
  return encodeBase64({reinterpret_cast<const char*>(sealed.data()), sealed.size()});
}

std::optional<std::string> unseal(std::string_view key, std::string_view sealed) {
  const std::optional<std::string> decoded = decodeBase64(sealed);
  // An empty text seals to exactly these 28 bytes. Anything shorter would make `textSize` wrap
  // around below.
  if (!decoded || decoded->size() < NONCE_BYTES + TAG_BYTES) {
    return std::nullopt;
  }
  // A copy that can be written to, since the call that sets the tag takes a pointer to non-const
  // data.
  Bytes bytes(decoded->begin(), decoded->end());
  const Bytes cipherKey = sealingKey(key);
  const size_t textSize = bytes.size() - NONCE_BYTES - TAG_BYTES;
  // The spare byte keeps the output pointer from being null for an empty text; OpenSSL would take
  // a null output for additional data.
  Bytes text(textSize + 1);
  const CipherContext context = newCipher();
  int length = 0;
  int last = 0;
  // The final step compares the tag, so the tag has to be set before it. Until then the decrypted
  // bytes are unproven and must not be used.
  const bool isOpened =
      EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, cipherKey.data(),
                         bytes.data()) == 1 &&
      EVP_DecryptUpdate(context.get(), text.data(), &length, bytes.data() + NONCE_BYTES,
                        static_cast<int>(textSize)) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(TAG_BYTES),
                          bytes.data() + NONCE_BYTES + textSize) == 1 &&
      EVP_DecryptFinal_ex(context.get(), text.data() + length, &last) == 1;
  if (!isOpened) {
    return std::nullopt;
  }
  return std::string(text.begin(), text.begin() + length + last);
}

}  // namespace zq
