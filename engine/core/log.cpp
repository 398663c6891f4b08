/*
 * Hands each line to the installed sink or, without one, to standard error, and counts the errors
 * either way.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/immortal.h"

namespace engine {
namespace {

struct LogState {
  Log::Sink sink;
  int errorCount = 0;
};

void Write(Log::Level level, std::string_view line) {
  if (const auto& sink = Immortal<LogState>().sink) return sink(level, line);
  const bool error = level == Log::Level::Error;
  // A string_view need not end in a null character, so the length is passed along with the
  // pointer.
  std::fprintf(stderr, "%s%.*s\n", error ? "error: " : "", static_cast<int>(line.size()), line.data());
}

}  // namespace

void Log::Info(std::string_view line) { Write(Level::Info, line); }

void Log::Error(std::string_view line) {
  ++Immortal<LogState>().errorCount;
  Write(Level::Error, line);
}

void Log::SetSink(Sink sink) { Immortal<LogState>().sink = std::move(sink); }

int Log::errorCount() { return Immortal<LogState>().errorCount; }

}  // namespace engine
