#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include "framework/core/catalogue.h"
#include "tests/support/support.h"

namespace test {

// What reached the watched slots, callbacks and events, in order: "show(menu) closed AdEnabled".
class CallTrace {
 public:
  // An action and the trace it should leave.
  struct Step {
    std::function<void()> act;
    std::string expected;
  };

  template <class... Args>
  void Note(const std::string& name, const Args&... arguments) {
    std::ostringstream entry;
    entry << std::boolalpha << name;
    [[maybe_unused]] const char* separator = "(";
    ((entry << std::exchange(separator, ",") << Printable(arguments)), ...);
    if (sizeof...(Args) > 0) entry << ')';
    text += (text.empty() ? "" : " ") + entry.str();
  }

  // A callable of any arguments that notes its calls.
  auto Spy(std::string name) {
    return [this, name](const auto&... arguments) { Note(name, arguments...); };
  }

  void Watch(std::initializer_list<const char*> events) {
    for (const char* name : events) {
      Velora::EventRegistry::events().at(name)->Subscribe(
          std::function<void()>([this, name] { Note(name); }));
    }
  }

  std::string Take() { return std::exchange(text, {}); }

  void Expect(std::initializer_list<Step> steps) {
    int number = 0;
    for (const Step& step : steps) {
      ++number;
      step.act();
      EXPECT_EQ(Take(), step.expected) << "step " << number;
    }
  }

 private:
  template <class T>
  static auto Printable(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<int>(value);
    } else {
      return value;
    }
  }

  std::string text;
};

}  // namespace test
