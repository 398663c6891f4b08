#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine {

// A result that arrives later, on the main thread. Copies share one outcome, which is settled once.
template <class T>
class Task {
 public:
  using Continuation = std::function<void(const Task&)>;

  // Settled, with a result or with an error.
  bool isCompleted() const { return state_->value || state_->error; }
  // Throws the task's error, if it failed.
  const T& result() const {
    if (state_->error) std::rethrow_exception(state_->error);
    if (!state_->value) throw std::logic_error("The task has not completed yet");
    return *state_->value;
  }

  // Runs at once on a task that has already completed.
  void ContinueWith(Continuation continuation) const {
    if (isCompleted()) return continuation(*this);
    state_->continuations.push_back(std::move(continuation));
  }

  // The task of `convert(result())`; an error of either step fails it.
  template <class Convert>
  auto Map(Convert convert) const {
    Task<std::invoke_result_t<Convert, const T&>> converted;
    ContinueWith(
        [converted, convert](const Task& done) { converted.Settle([&] { return convert(done.result()); }); });
    return converted;
  }

  // Completes with what `produce` returns, or fails with what it throws. A waiting continuation that throws
  // is logged, and the others still run.
  template <class Produce>
  void Settle(Produce&& produce) const {
    if (isCompleted()) throw std::logic_error("The task has already completed");
    try {
      state_->value.emplace(produce());
    } catch (...) {
      state_->error = std::current_exception();
    }
    for (const Continuation& continuation : std::exchange(state_->continuations, {})) {
      Guarded([&] { continuation(*this); });
    }
  }

  // The task that `begin` returns; what it throws becomes a failed task instead of reaching the caller.
  template <class Begin>
  static Task Start(Begin&& begin) {
    try {
      return begin();
    } catch (...) {
      Task failed;
      failed.state_->error = std::current_exception();
      return failed;
    }
  }

 private:
  struct State {
    std::optional<T> value;
    std::exception_ptr error;
    std::vector<Continuation> continuations;
  };

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
