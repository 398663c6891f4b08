#pragma once

#include <functional>
#include <list>
#include <utility>

namespace engine {

// What a recipe binds to a control: button.pointerClick.Add([&screen] { screen.OnCloseClicked(); }).
template <class... Args>
class CallbackList {
 public:
  void Add(std::function<void(Args...)> callback) { callbacks_.push_back(std::move(callback)); }

  // In the order they were added; one added meanwhile waits for the next call.
  void Invoke(Args... args) const {
    auto next = callbacks_.begin();
    for (size_t left = callbacks_.size(); left > 0; --left) (*next++)(args...);
  }

 private:
  std::list<std::function<void(Args...)>> callbacks_;  // a running callback must not move when one is added
};

}  // namespace engine
