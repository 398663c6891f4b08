/*
 * Formats each call into one of a fixed ring of strings, whose buffers are reused, and copies the
 * ring out in order on request. count_ both picks the place to overwrite and tells Take which
 * lines are live.
 */
#include "engine/platform/call_log.h"

#include <charconv>
#include <iterator>

namespace engine {
namespace {

constexpr size_t kUsualLineLength = 96;

struct Appender {
  std::string& line;

  void operator()(std::string_view text) const { line += text; }
  void operator()(int64_t number) const {
    // The longest int64_t takes 20 characters, so to_chars cannot run out of room.
    char digits[24];
    line.append(digits, std::to_chars(digits, std::end(digits), number).ptr - digits);
  }
};

}  // namespace

CallLog::CallLog() {
  for (std::string& line : lines_) line.reserve(kUsualLineLength);
}

const std::string& CallLog::Record(std::string_view name, NativeClass::Arguments arguments) {
  std::string& line = lines_[count_++ % kCapacity];
  line = name;
  line += '(';
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (i > 0) line += ", ";
    std::visit(Appender{line}, arguments[i]);
  }
  return line += ')';
}

const std::string& CallLog::Record(std::string_view name,
                                   std::initializer_list<NativeClass::Argument> arguments) {
  return Record(name, NativeClass::Arguments(arguments.begin(), arguments.size()));
}

std::vector<std::string> CallLog::Take() {
  std::vector<std::string> taken;
  // After 70 calls this starts at 6 and copies 64 lines, from place 6 round to place 5.
  for (size_t i = count_ > kCapacity ? count_ - kCapacity : 0; i < count_; ++i) {
    taken.push_back(lines_[i % kCapacity]);
  }
  count_ = 0;
  return taken;
}

}  // namespace engine
