#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

// A handle to a class of the platform's plugins, whose static methods are called by name.
class NativeClass {
 public:
  using Argument = std::variant<std::string_view, int, int64_t>;
  using Arguments = std::span<const Argument>;
  using Result = std::variant<std::monostate, int, bool>;
  using Method = std::function<Result(Arguments)>;

  // `name` must outlive the handle.
  constexpr explicit NativeClass(std::string_view name) : name_(name) {}

  std::string_view name() const { return name_; }

  // Provides a method, replacing any of that name.
  void Define(std::string_view method, Method body) const;

  // Throws when the class has no such method, or when that answers another type. Allocates nothing.
  template <class R = void>
  R CallStatic(std::string_view method, std::initializer_list<Argument> arguments = {}) const {
    [[maybe_unused]] const Result result = Invoke(method, {arguments.begin(), arguments.size()});
    if constexpr (!std::is_void_v<R>) return std::get<R>(result);
  }

 private:
  Result Invoke(std::string_view method, Arguments arguments) const;

  std::string_view name_;
};

}  // namespace engine
