/*
 * Builds errors whose message starts with the place that raised them, and records the call stack
 * while the error is constructed, before unwinding removes the frames.
 */
#include "core/error.hpp"

#include <array>
#include <filesystem>

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

namespace zq {
namespace {

std::string fileName(const char* path) {
  return std::filesystem::path(path).filename();
}

}  // namespace

Error::Error(const std::string& message) : runtime_error(message), stackTrace_(callStack()) {}

void fail(std::string_view message, std::source_location where) {
  throw Error(fmt::format("{}: {}", describe(where), message));
}

std::string describe(const std::source_location& where) {
  return fmt::format("{}:{}", fileName(where.file_name()), where.line());
}

std::string callStack() {
  // Deeper stacks are cut after 24 frames.
  std::array<void*, 24> frames{};
  const int count = backtrace(frames.data(), frames.size());
  std::string text = "stack traceback:";
  // Frame 0 is this function itself.
  for (int i = 1; i < count; ++i) {
    if (Dl_info module{}; dladdr(frames[i], &module) != 0) {
      // Counted from where the module was loaded, so it stays the same when the load address
      // changes between runs.
      const auto offset = static_cast<char*>(frames[i]) - static_cast<char*>(module.dli_fbase);
      text += fmt::format(" {}+{:#x}", fileName(module.dli_fname), offset);
    }
  }
  return text;
}

}  // namespace zq
