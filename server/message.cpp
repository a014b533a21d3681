/*
 * Reads typed values out of a request's keys and builds replies. The integer and json readers go
 * through text(key), so a missing key and a malformed value end in the same Refusal, while the
 * text with a fallback accepts a missing key.
 */
#include "server/message.hpp"

#include <nlohmann/json.hpp>

#include "core/text.hpp"

namespace zq::server {

std::string Request::text(const std::string& key, std::string_view fallback) const {
  return has(key) ? text(key) : std::string(fallback);
}

// The reference points into keys, so it lasts only as long as the request does.
const std::string& Request::text(const std::string& key) const {
  refuseUnless(has(key), 400, "bad-request");
  return keys.at(key);
}

int Request::integer(const std::string& key) const {
  const auto value = parseInteger(text(key));
  refuseUnless(value.has_value(), 400, "bad-request");
  return *value;
}

JsonReader Request::json(const std::string& key) const {
  const auto value = JsonReader::parse(text(key), key);
  refuseUnless(value.has_value(), 400, "bad-request");
  return *value;
}

Response::Response(const Json& value) : body(encodeJson(value)) {}

// Refusal{404, "not-found"} becomes status 404 with {"errorCode":"not-found"}.
Response::Response(const Refusal& refusal)
    : status(refusal.status), body(encodeJson({{"errorCode", refusal.errorCode}})) {}

Response::Response(int status, std::string body, std::string contentType)
    : status(status), body(std::move(body)), contentType(std::move(contentType)) {}

Response Response::ok() {
  return Json::object();
}

Response Response::sendFile(const Path& file, std::string contentType) {
  Response response(200, "", std::move(contentType));
  response.file = file;
  return response;
}

}  // namespace zq::server
