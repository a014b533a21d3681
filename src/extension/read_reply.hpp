// A reply that cannot be read is a failed request, not an empty answer.
#pragma once

#include "core/log.hpp"
#include "platform/net/http.hpp"

namespace zq {

/// What `read` makes of a 200 reply's JSON record; nothing for any other reply, or when it refuses.
template <class Read>
auto readReply(const Reply& reply, Read read)
    -> std::optional<std::invoke_result_t<Read, const JsonReader&>> {
  if (const JsonReader json = reply.json(); reply.isOk() && json.isRecord()) {
    try {
      return read(json);
    } catch (const Error& error) {
      log::warn(error.what());
    }
  }
  return std::nullopt;
}

}  // namespace zq
