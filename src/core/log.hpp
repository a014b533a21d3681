// The console log. Every line names the file and line that wrote it. There is no log file.
#pragma once

#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace zq::log {

enum class Level { info, warning, error };

/// One value as the log writes it: false and a missing value are empty.
template <class T>
std::string toText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "true" : "";
  } else if constexpr (std::is_convertible_v<T, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (requires { value.has_value(); }) {
    return value ? toText(*value) : "";
  } else if constexpr (requires { value.dump(); }) {
    return value.dump();
  } else if constexpr (requires { value.native(); }) {
    return value.native();
  } else if constexpr (requires { value.begin(); }) {
    std::string list;
    for (const auto& element : value) {
      list += (list.empty() ? "" : ",") + toText(element);
    }
    return "[" + list + "]";
  } else {
    return fmt::to_string(value);
  }
}

/// The first value of a line, which picks up the caller's place.
struct Lead {
  template <class T>
  Lead(const T& value, std::source_location where = std::source_location::current())
      : text(toText(value)), where(where) {}

  std::string text;
  std::source_location where;
};

void write(Level level, const std::source_location& where, const std::vector<std::string>& values);

/// Writes the values side by side: `log::print("入力制限中です", blockers)`.
template <class... Values>
void print(const Lead& lead, const Values&... values) {
  write(Level::info, lead.where, {lead.text, toText(values)...});
}

/// For a fault of content or code; the call stack follows. A test fails on a warning that it does
/// not expect.
template <class... Values>
void warn(const Lead& lead, const Values&... values) {
  write(Level::warning, lead.where, {lead.text, toText(values)...});
}

template <class... Values>
void error(const Lead& lead, const Values&... values) {
  write(Level::error, lead.where, {lead.text, toText(values)...});
}

/// Writes the heap and the given texture memory in megabytes.
void memory(const Lead& lead, size_t textureBytes);
size_t heapBytes();

void setConsoleEnabled(bool isEnabled);

/// Hears every line, its values joined by two spaces, for as long as it exists. It is called on
/// the thread that logs.
class Listener {
public:
  using Function = std::function<void(Level, const std::string& message)>;

  explicit Listener(Function function);
  Listener(const Listener&) = delete;
  ~Listener();

private:
  Function function_;
};

}  // namespace zq::log
