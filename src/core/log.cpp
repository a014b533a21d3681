/*
 * Writes each line to standard output and then hands it to the registered listeners. One sink for
 * the process holds the listeners and the console switch under a mutex, kept for the whole of a
 * write, so lines do not mix and a listener's destructor waits for a call on another thread to
 * end.
 */
#include "core/log.hpp"

#include <cmath>
#include <cstdio>
#include <mutex>

#include <malloc.h>

#include "core/error.hpp"

namespace zq::log {
namespace {

struct Sink {
  // Recursive, because a listener runs under the lock and would deadlock on a plain mutex if it
  // logged.
  std::recursive_mutex mutex;
  std::vector<const Listener::Function*> listeners;
  bool isConsoleEnabled = true;
};

Sink& sink() {
  static Sink instance;
  return instance;
}

void writeToConsole(Level level, const std::string& place, const std::vector<std::string>& values) {
  const char* label = level == Level::warning ? "WARNING:\t"
                      : level == Level::error ? "ERROR:\t"
                                              : "";
  std::string text = fmt::format("{}\t{}{}\n", place, label, fmt::join(values, "\t"));
  if (level == Level::warning) {
    text += fmt::format("{}\t{}\n", place, callStack());
  }
  std::fputs(text.c_str(), stdout);
  std::fflush(stdout);
}

double megabytes(size_t bytes) {
  // Rounds down to two decimals before formatting can round up: 1.999 becomes 1.99.
  return std::floor(bytes / 1048576.0 * 100) / 100;
}

}  // namespace

void write(Level level, const std::source_location& where, const std::vector<std::string>& values) {
  const std::scoped_lock lock(sink().mutex);
  if (sink().isConsoleEnabled) {
    writeToConsole(level, describe(where), values);
  }
  const std::string message = fmt::to_string(fmt::join(values, "  "));
  // Loops over a copy, since a listener may register another and so reallocate the vector.
  for (const auto* listener : std::vector(sink().listeners)) {
    (*listener)(level, message);
  }
}

void memory(const Lead& lead, size_t textureBytes) {
  write(Level::info, lead.where,
        {fmt::format("Memory: {:.2f} MB", megabytes(heapBytes())),
         fmt::format("Texure: {:.2f} MB", megabytes(textureBytes)), lead.text});
}

size_t heapBytes() {
  const auto heap = mallinfo2();
  // Blocks with mapped pages of their own are counted apart, in hblkhd.
  return heap.uordblks + heap.hblkhd;
}

void setConsoleEnabled(bool isEnabled) {
  const std::scoped_lock lock(sink().mutex);
  sink().isConsoleEnabled = isEnabled;
}

Listener::Listener(Function function) : function_(std::move(function)) {
  const std::scoped_lock lock(sink().mutex);
  // The sink keeps this address, so a Listener must stay where it was built.
  sink().listeners.push_back(&function_);
}

Listener::~Listener() {
  const std::scoped_lock lock(sink().mutex);
  std::erase(sink().listeners, &function_);
}

}  // namespace zq::log
