#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/native_class.h"

namespace engine {

// The latest calls that a stand-in received, each as "name(argument, argument)". The oldest make room for new
// ones, so a long session neither grows it nor allocates for it.
class CallLog {
 public:
  static constexpr size_t kCapacity = 64;

  CallLog();

  // Answers the line, which stays valid until its place is reused.
  const std::string& Record(std::string_view name, NativeClass::Arguments arguments);
  const std::string& Record(std::string_view name,
                            std::initializer_list<NativeClass::Argument> arguments = {});
  // The calls since the last Take, oldest first.
  std::vector<std::string> Take();

 private:
  std::array<std::string, kCapacity> lines_;
  size_t count_ = 0;
};

}  // namespace engine
