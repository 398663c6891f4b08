#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace engine {

class Log {
 public:
  enum class Level { Info, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  static void Info(std::string_view line);
  static void Error(std::string_view line);
  // Without a sink every line goes to standard error, which leaves standard output to the program.
  static void SetSink(Sink sink);
  static int errorCount();
};

// The boundary between the engine and a callback: one failing script does not stop the frame.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
}

}  // namespace engine
