#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

#include "engine/core/component.h"

namespace engine {

// A coroutine stepped by the frame loop. Its first step runs inside StartRoutine; an exception ends it and
// is logged. Take parameters by value: the caller's are gone after the first wait.
class [[nodiscard]] Routine {
 public:
  // What a suspended routine is waiting for.
  struct Wait {
    enum class Kind { NextFrame, Seconds, WallClock };

    Kind kind = Kind::NextFrame;
    double amount = 0;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
      routine.promise().wait = *this;
    }
    void await_resume() const {}
  };

  struct promise_type {
    Wait wait;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    // Only the loop resumes a routine, so nothing but a Wait can be awaited.
    Wait await_transform(Wait requested) { return requested; }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class Routines;

  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

// Resumes in the Routines stage of the next frame.
struct NextFrame : Routine::Wait {};
// Resumes in the Routines stage once that much scaled time has passed.
struct WaitSeconds : Routine::Wait {
  explicit WaitSeconds(float seconds) : Wait{Kind::Seconds, seconds} {}
};
// Resumes in the Tasks stage once that much wall-clock time has passed.
struct WaitMilliseconds : Routine::Wait {
  explicit WaitMilliseconds(int64_t milliseconds)
      : Wait{Kind::WallClock, static_cast<double>(milliseconds)} {}
};

// The routine ends early when its owner's object is deactivated or destroyed.
void StartRoutine(Component& owner, Routine routine);
// A routine without an owner.
void StartTask(Routine routine);

}  // namespace engine
