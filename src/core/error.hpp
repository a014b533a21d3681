// Errors that end a callback. The loop catches them, reports them and goes on.
#pragma once

#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zq {

/// An error that remembers the call stack it was thrown from.
class Error : public std::runtime_error {
public:
  explicit Error(const std::string& message);

  const std::string& stackTrace() const { return stackTrace_; }

private:
  std::string stackTrace_;
};

/// Throws an `Error` that names the caller's file and line.
[[noreturn]] void fail(std::string_view message,
                       std::source_location where = std::source_location::current());

/// An assertion that holds in every build.
inline void require(bool condition, std::string_view message,
                    std::source_location where = std::source_location::current()) {
  if (!condition) {
    fail(message, where);
  }
}

/// "file.cpp:12"
std::string describe(const std::source_location& where);

/// The current call stack, innermost first, as offsets that addr2line resolves.
std::string callStack();

}  // namespace zq
