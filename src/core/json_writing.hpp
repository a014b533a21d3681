// Short forms for writing typed values as JSON.
#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "core/json.hpp"
#include "core/text.hpp"

namespace zq {

/// The `toJson` of each element.
template <class List>
Json toJsonList(const List& list) {
  Json json = Json::array();
  for (const auto& element : list) {
    json.push_back(element.toJson());
  }
  return json;
}

/// Leaves the key out when the value is missing.
template <class T>
void putIfSet(Json& record, const char* key, const std::optional<T>& value) {
  if (value) {
    record[key] = *value;
  }
}

/// Leaves the key out when the flag is false.
inline void putIfSet(Json& record, const char* key, bool flag) {
  if (flag) {
    record[key] = true;
  }
}

/// An id goes back to the server as the number that it probably was.
inline Json idAsSent(const std::string& id) {
  const std::optional<int> number = parseInteger(id);
  return number && std::to_string(*number) == id ? Json(*number) : Json(id);
}

}  // namespace zq
