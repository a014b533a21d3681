// What the local server is asked and what it answers.
#pragma once

#include <functional>
#include <string>

#include "core/files.hpp"
#include "core/json.hpp"
#include "core/url.hpp"

namespace zq::server {

/// Thrown to answer with a status and an `errorCode`. Whatever the call wrote is undone.
struct Refusal {
  int status;
  std::string errorCode;
};

inline void refuseUnless(bool condition, int status, const std::string& errorCode) {
  if (!condition) {
    throw Refusal{status, errorCode};
  }
}

struct Request {
  /// The longest value a key may have; only a save is longer.
  static constexpr size_t MAX_TEXT_BYTES = 64 << 10;

  std::string method;
  std::string path;
  /// The keys of the query and of a form body.
  Query keys;
  std::string body;
  std::string authorization;
  /// The server as the caller addressed it: "http://127.0.0.1:3006".
  std::string origin;

  bool has(const std::string& key) const { return keys.contains(key); }
  std::string text(const std::string& key, std::string_view fallback) const;
  /// These refuse a request in which the key is missing or malformed.
  const std::string& text(const std::string& key) const;
  int integer(const std::string& key) const;
  JsonReader json(const std::string& key) const;
};

struct Response {
  /// The status of a response that is broken off.
  static constexpr int HANG_UP = 0;

  Response(const Json& value);
  Response(const Refusal& refusal);
  Response(int status, std::string body, std::string contentType = "text/plain");

  /// An empty record.
  static Response ok();
  /// Sends the file a piece at a time as it is read, so that a large one is never held whole.
  static Response sendFile(const Path& file, std::string contentType);

  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  /// Sent in place of the body.
  std::optional<Path> file;
};

/// Called on the server's threads, several at once.
using Responder = std::function<Response(const Request&)>;

}  // namespace zq::server
