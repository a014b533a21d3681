// Digests, Base64, random tokens and sealed secrets.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zq {

/// In lower-case hexadecimal digits.
std::string md5(std::string_view data);
std::string sha1(std::string_view data);
/// Nothing when the file cannot be read. It is read a piece at a time.
std::optional<std::string> md5OfFile(const std::filesystem::path& file);
std::string sha256(std::string_view data);
using Sha256Sum = std::array<unsigned char, 32>;
/// The SHA-256 digests of a great many short texts, one after another, in bytes: the digest is
/// set up once for all of them.
class Sha256 {
public:
  Sha256();
  Sha256(const Sha256&) = delete;
  ~Sha256();

  Sha256Sum of(std::string_view data) const;

private:
  struct Context;
  std::unique_ptr<Context> context_;
};
/// An MD5 taken of bytes as they arrive, so that they need not be held together.
class Md5 {
public:
  Md5();
  Md5(const Md5&) = delete;
  ~Md5();

  void add(std::string_view bytes);
  /// The digest of all that was added, as `md5` gives it. Ends the digest.
  std::string finish();

private:
  struct Context;
  std::unique_ptr<Context> context_;
};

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
