#pragma once

#include <exception>

namespace Velora {

// Base of the static managers and facades. `T::StaticInit()` runs once: at the first use of the class or at
// its boot step, whichever comes first. Handlers are added there, so this is also the order in which the
// classes hear events: every public entry point must begin with EnsureInit().
template <class T>
class StaticClass {
 public:
  StaticClass() = delete;

  static void EnsureInit() {
    if (!initialized_) RunStaticInit();
  }

 private:
  // A failure is repeated at every later use: the first user may be a callback whose errors are only logged,
  // and the boot must not go on with a half-loaded class.
  static void RunStaticInit() {
    if (failure_) std::rethrow_exception(failure_);
    initialized_ = true;  // first, so that the initializer can use its own class
    try {
      T::StaticInit();
    } catch (...) {
      initialized_ = false;
      failure_ = std::current_exception();
      throw;
    }
  }

  static inline std::exception_ptr failure_;
  static inline bool initialized_ = false;
};

}  // namespace Velora

// A static field of a StaticClass, read and written as `name()`. Touching it is a use of the class. It starts
// value-initialized; StaticInit sets any other start value.
#define VELORA_STATIC_FIELD(name, ...) \
  static __VA_ARGS__& name() {         \
    EnsureInit();                      \
    static __VA_ARGS__ value{};        \
    return value;                      \
  }
