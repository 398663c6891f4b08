#pragma once

#include <algorithm>
#include <any>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velora {

// An event seen without its payload types.
class IEvent {
 public:
  virtual ~IEvent() = default;

  // Adds a handler that ignores the payload; answers the handle for Unsubscribe.
  virtual std::any Subscribe(std::function<void()> callback) = 0;
  // Adds a handler that gets the payload values as an array. It cannot be removed.
  virtual void Subscribe(std::function<void(const std::vector<std::any>&)> callback) = 0;
  virtual void Unsubscribe(const std::any& handle) = 0;
};

// A handler: `{this, &Class::Method}`, `&Function`, or a closure. The first two compare equal by receiver and
// function, so the same expression removes them again; a closure equals only copies of its Subscriber.
template <class... Ts>
class Subscriber {
 public:
  template <class Receiver, class Class, class... Parameters>
  requires std::derived_from<Receiver, Class> &&(sizeof...(Parameters) == sizeof...(Ts))
      Subscriber(Receiver* receiver, void (Class::*method)(Parameters...))
      : receiver_(static_cast<Class*>(receiver)) {
    Store(method);
    invoke_ = [](const Subscriber& self, const Ts&... payload) {
      (static_cast<Class*>(self.receiver_)->*self.Stored<decltype(method)>())(payload...);
    };
  }

  template <class... Parameters>
  requires(sizeof...(Parameters) == sizeof...(Ts)) Subscriber(void (*function)(Parameters...)) {
    Store(function);
    invoke_ = [](const Subscriber& self, const Ts&... payload) {
      self.Stored<decltype(function)>()(payload...);
    };
  }

  template <class Closure>
  requires std::is_class_v<Closure> &&
      (!std::same_as<Closure, Subscriber>)&&std::invocable<Closure&, const Ts&...> Subscriber(Closure closure)
      : closure_(std::make_shared<Closure>(std::move(closure))) {
    receiver_ = closure_.get();
    invoke_ = [](const Subscriber& self, const Ts&... payload) {
      const std::shared_ptr<void> alive = self.closure_;  // it may unsubscribe itself
      (*static_cast<Closure*>(alive.get()))(payload...);
    };
  }

  // The subscriber may be moved or destroyed by the handler; nothing of it is read after the call begins.
  void operator()(const Ts&... payload) const { invoke_(*this, payload...); }

  bool operator==(const Subscriber& other) const {
    return receiver_ == other.receiver_ && std::memcmp(function_, other.function_, sizeof function_) == 0;
  }

 private:
  template <class Pointer>
  void Store(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof function_);
    std::memcpy(function_, &pointer, sizeof pointer);
  }

  template <class Pointer>
  Pointer Stored() const {
    Pointer pointer;
    std::memcpy(&pointer, function_, sizeof pointer);
    return pointer;
  }

  void (*invoke_)(const Subscriber&, const Ts&...) = nullptr;
  void* receiver_ = nullptr;
  unsigned char function_[2 * sizeof(void*)] = {};
  std::shared_ptr<void> closure_;
};

// A multicast event. Handlers run in the order they were added; one added during a raise waits for the next,
// one removed during a raise is skipped. Raising an event from its own handler restarts the dispatch, and the
// outer raise ends when that returns. Nothing is caught, and a raise allocates nothing.
template <class... Ts>
class Event final : public IEvent {
 public:
  using Subscriber = Velora::Subscriber<Ts...>;

  Event() = default;
  explicit Event(std::string name) : name(std::move(name)) {}

  Event& operator+=(Subscriber subscriber) {
    subscribers.push_back(std::move(subscriber));
    return *this;
  }

  Event& operator-=(const Subscriber& subscriber) {
    const auto found = std::find(subscribers.begin(), subscribers.end(), subscriber);
    if (found == subscribers.end()) return *this;
    const int index = static_cast<int>(found - subscribers.begin());
    // A handler added during the running raise was never counted for it.
    if (index < invokeCount) --invokeCount;
    if (index <= invokePointer) --invokePointer;
    subscribers.erase(found);
    return *this;
  }

  // By value, so that a handler changing the raiser's variable does not change what later handlers get.
  void Call(Ts... payload) {
    invokeCount = static_cast<int>(subscribers.size());
    for (invokePointer = 0; invokePointer < invokeCount; ++invokePointer)
      subscribers[invokePointer](payload...);
  }

  std::any Subscribe(std::function<void()> callback) override {
    const Subscriber subscriber([callback = std::move(callback)](const Ts&...) { callback(); });
    *this += subscriber;
    return subscriber;
  }

  void Subscribe(std::function<void(const std::vector<std::any>&)> callback) override {
    if (sizeof...(Ts) == 0) throw std::logic_error("This should not be called!");
    *this += [callback = std::move(callback)](const Ts&... payload) { callback({std::any(payload)...}); };
  }

  void Unsubscribe(const std::any& handle) override {
    if (const auto* subscriber = std::any_cast<Subscriber>(&handle)) *this -= *subscriber;
  }

  size_t size() const { return subscribers.size(); }

  std::string name;

 private:
  std::vector<Subscriber> subscribers;
  int invokePointer = 0;
  int invokeCount = 0;
};

}  // namespace Velora
