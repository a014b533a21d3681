// Addresses: encoding, parsing, and the door for addresses from outside.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace zq {

using Query = std::map<std::string, std::string>;

/// Percent-encodes all but ASCII letters and digits; a space becomes "+", a line feed CR LF.
std::string urlEncode(std::string_view text);
std::string urlDecode(std::string_view text);
/// "a=1&b=2", every key and value encoded.
std::string encodeQuery(const Query& query);
Query parseQuery(std::string_view text);
/// The address with the query added to the one it may already have.
std::string withQuery(std::string_view url, const Query& query);

struct Url {
  /// In lower case; empty for a relative address.
  std::string scheme;
  /// With its port, if it names one.
  std::string host;
  std::string path;
  Query query;

  static Url parse(std::string_view text);

  bool isLoopback() const;
};

/// An http or https address.
bool isWebAddress(std::string_view url);
/// An address to which a token may travel: HTTPS, or HTTP on this machine.
bool isSecureAddress(std::string_view url);
/// An address that may be handed to the system: web, mail, or a scheme that the game itself uses.
bool isOpenableAddress(std::string_view url);

}  // namespace zq
