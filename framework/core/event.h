#pragma once

#include <algorithm>
#include <any>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velora {

class Connection;

// What a Connection reaches of its event without the payload types. The event tracks its live connections,
// so that whichever of the two goes first, the other is left safe.
class ConnectionHub {
 protected:
  ConnectionHub() = default;
  // A copy of an event copies its subscriptions but not their owners: the connections stay with the original.
  ConnectionHub(const ConnectionHub&) {}
  ConnectionHub& operator=(const ConnectionHub& other) {
    if (this != &other) DetachConnections();  // their subscriptions are replaced
    return *this;
  }
  // A move takes the subscriptions along, and so their connections.
  ConnectionHub(ConnectionHub&& other) noexcept { TakeConnections(other); }
  ConnectionHub& operator=(ConnectionHub&& other) noexcept;
  virtual ~ConnectionHub() { DetachConnections(); }

  // Removes the subscription with this serial, if it is still there.
  virtual void Drop(std::uint64_t serial) = 0;
  // Leaves every connection empty; their subscriptions stay.
  void DetachConnections();

  static std::uint64_t NextSerial() { return ++lastSerial; }

 private:
  friend class Connection;

  void TakeConnections(ConnectionHub& other);

  Connection* connections_ = nullptr;
  static inline std::uint64_t lastSerial = 0;
};

// Owns one subscription and removes it when destroyed: `subscription =
// Events::Reset.Connect(Bind<&X::OnReset>(this));` as a member of X ends it with X. Move-only. Safe to
// destroy after its event is gone, and from any handler.
class [[nodiscard]] Connection {
 public:
  Connection() = default;
  Connection(Connection&& other) noexcept { TakeFrom(other); }
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      TakeFrom(other);
    }
    return *this;
  }
  ~Connection() { Disconnect(); }

  // Removes the subscription now; it is skipped if its event is being raised. Does nothing on an empty one.
  void Disconnect() {
    if (!hub_) return;
    ConnectionHub* const hub = hub_;
    Unlink();
    hub->Drop(serial_);
  }
  // Leaves the subscription in place, owned by nobody.
  void Release() {
    if (hub_) Unlink();
  }
  // Owns a subscription whose event still exists (`-=` with an equal subscriber may still have removed it).
  bool connected() const { return hub_ != nullptr; }

 private:
  friend class ConnectionHub;
  template <class... Ts>
  friend class Event;

  Connection(ConnectionHub& hub, std::uint64_t serial) : serial_(serial) { Link(hub); }

  void Link(ConnectionHub& hub) {
    hub_ = &hub;
    next_ = hub.connections_;
    if (next_) next_->previous_ = this;
    hub.connections_ = this;
  }
  void Unlink() {
    if (previous_) {
      previous_->next_ = next_;
    } else {
      hub_->connections_ = next_;
    }
    if (next_) next_->previous_ = previous_;
    hub_ = nullptr;
    previous_ = next_ = nullptr;
  }
  void TakeFrom(Connection& other) {
    if (!other.hub_) return;
    ConnectionHub& hub = *other.hub_;
    serial_ = other.serial_;
    other.Unlink();
    Link(hub);
  }

  ConnectionHub* hub_ = nullptr;
  Connection* previous_ = nullptr;
  Connection* next_ = nullptr;
  std::uint64_t serial_ = 0;
};

inline ConnectionHub& ConnectionHub::operator=(ConnectionHub&& other) noexcept {
  if (this != &other) {
    DetachConnections();
    TakeConnections(other);
  }
  return *this;
}

inline void ConnectionHub::DetachConnections() {
  while (connections_) connections_->Unlink();
}

inline void ConnectionHub::TakeConnections(ConnectionHub& other) {
  while (other.connections_) {
    Connection& connection = *other.connections_;
    connection.Unlink();
    connection.Link(*this);
  }
}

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

// A member function bound to its receiver at compile time, so that a raise calls it directly:
// `event += Bind<&Class::Method>(this);`. Converts to the Subscriber of any event whose payload the method
// takes.
template <auto Method, class Receiver>
struct Bound {
  Receiver* receiver;
};

template <auto Method, class Receiver>
requires std::is_member_function_pointer_v<decltype(Method)>
constexpr Bound<Method, Receiver> Bind(Receiver* receiver) { return {receiver}; }

namespace Detail {
template <class Method>
struct MethodClass;
template <class Class, class Function>
struct MethodClass<Function Class::*> {
  using type = Class;
};
}  // namespace Detail

// A handler: `Bind<&Class::Method>(this)`, `&Function`, or a closure. The first two compare equal by receiver
// and function, so the same expression removes them again; a closure equals only copies of its Subscriber.
template <class... Ts>
class Subscriber {
 public:
  template <auto Method, class Receiver, class Class = typename Detail::MethodClass<decltype(Method)>::type>
  requires std::derived_from<Receiver, Class> && std::invocable<decltype(Method), Class*, const Ts&...>
  Subscriber(Bound<Method, Receiver> bound) : receiver_(static_cast<Class*>(bound.receiver)) {
    Store(Method);  // for the equality only
    invoke_ = [](void* self, const Ts&... payload) { (static_cast<Class*>(self)->*Method)(payload...); };
  }

  // The function rides in the receiver's place, so that calling it reads nothing else.
  template <class... Parameters>
  requires(sizeof...(Parameters) == sizeof...(Ts)) Subscriber(void (*function)(Parameters...)) {
    static_assert(sizeof function == sizeof receiver_);
    Store(function);
    std::memcpy(&receiver_, &function, sizeof function);
    invoke_ = [](void* self, const Ts&... payload) {
      decltype(function) stored;
      std::memcpy(&stored, &self, sizeof stored);
      stored(payload...);
    };
  }

  template <class Closure>
  requires std::is_class_v<Closure> &&
      (!std::same_as<Closure, Subscriber>)&&std::invocable<Closure&, const Ts&...> Subscriber(Closure closure)
      : closure_(std::make_shared<Held<Closure>>(std::move(closure))) {
    receiver_ = closure_.get();
    invoke_ = [](void* self, const Ts&... payload) {
      Held<Closure>& held = *static_cast<Held<Closure>*>(self);
      const std::shared_ptr<void> alive = held.shared_from_this();  // it may unsubscribe itself
      held.closure(payload...);
    };
  }

  // The subscriber may be moved or destroyed by the handler; nothing of it is read after the call begins. The
  // receiver goes in the first argument register, where a member function wants it.
  void operator()(const Ts&... payload) const { invoke_(receiver_, payload...); }

  bool operator==(const Subscriber& other) const {
    return receiver_ == other.receiver_ && std::memcmp(function_, other.function_, sizeof function_) == 0;
  }

 private:
  template <class Pointer>
  void Store(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof function_);
    std::memcpy(function_, &pointer, sizeof pointer);
  }

  template <class Closure>
  struct Held : std::enable_shared_from_this<Held<Closure>> {
    explicit Held(Closure&& moved) : closure(std::move(moved)) {}
    Closure closure;
  };

  void (*invoke_)(void* receiver, const Ts&...) = nullptr;
  void* receiver_ = nullptr;
  unsigned char function_[2 * sizeof(void*)] = {};
  std::shared_ptr<void> closure_;
  // Names the subscription of a Connection; not part of the equality.
  std::uint64_t serial_ = 0;

  template <class...>
  friend class Event;
};

// A multicast event. Handlers run in the order they were added; one added during a raise waits for the next,
// one removed during a raise is skipped. Raising an event from its own handler restarts the dispatch, and the
// outer raise ends when that returns. Nothing is caught, and a raise allocates nothing.
template <class... Ts>
class Event final : public IEvent, public ConnectionHub {
 public:
  using Subscriber = Velora::Subscriber<Ts...>;

  Event() = default;
  explicit Event(std::string eventName) : name(std::move(eventName)) {}
  // Member by member, except that a raise running on either side leaves its register loop: the list it walks
  // is replaced or taken away.
  Event(const Event& other)
      : ConnectionHub(other),
        name(other.name),
        subscribers(other.subscribers),
        invokePointer(other.invokePointer),
        invokeCount(other.invokeCount) {}
  Event(Event&& other) noexcept
      : ConnectionHub(std::move(other)),
        name(std::move(other.name)),
        subscribers(std::move(other.subscribers)),
        invokePointer(other.invokePointer),
        invokeCount(other.invokeCount) {
    other.steadyCount = 0;
  }
  Event& operator=(const Event& other) {
    if (this != &other) {
      steadyCount = 0;
      ConnectionHub::operator=(other);
      name = other.name;
      subscribers = other.subscribers;
      invokePointer = other.invokePointer;
      invokeCount = other.invokeCount;
    }
    return *this;
  }
  Event& operator=(Event&& other) noexcept {
    if (this != &other) {
      steadyCount = other.steadyCount = 0;
      ConnectionHub::operator=(std::move(other));
      name = std::move(other.name);
      subscribers = std::move(other.subscribers);
      invokePointer = other.invokePointer;
      invokeCount = other.invokeCount;
    }
    return *this;
  }
  // Before the subscribers go, so that a closure owning a connection to this event finds it already empty.
  ~Event() override { DetachConnections(); }

  Event& operator+=(Subscriber subscriber) {
    steadyCount = 0;
    subscribers.push_back(std::move(subscriber));
    return *this;
  }

  Event& operator-=(const Subscriber& subscriber) {
    const auto found = std::find(subscribers.begin(), subscribers.end(), subscriber);
    if (found != subscribers.end()) Erase(found);
    return *this;
  }

  // Subscribes like `+=`, and answers the owner of that one subscription.
  Connection Connect(Subscriber subscriber) {
    const std::uint64_t serial = NextSerial();
    subscriber.serial_ = serial;
    *this += std::move(subscriber);
    return Connection(*this, serial);
  }

  // By value, so that a handler changing the raiser's variable does not change what later handlers get.
  //
  // The loop keeps its place in registers and only writes `invokePointer`, as long as nothing changes the
  // list or the cursor; whatever does also zeroes `steadyCount`, which ends that loop, and the dispatch goes
  // on by the cursor as it then stands.
  void Call(Ts... payload) {
    invokePointer = 0;
    invokeCount = static_cast<int>(subscribers.size());
    steadyCount = invokeCount;
    if (invokeCount <= 0) return;
    try {
      const Subscriber* entry = subscribers.data();
      for (int index = 0;; ++entry) {
        invokePointer = index;
        (*entry)(payload...);
        if (++index >= steadyCount) break;
      }
      if (steadyCount != 0) {
        invokePointer = invokeCount;
      } else {
        // The size check only matters when a handler moved the event away.
        for (++invokePointer;
             invokePointer < invokeCount && static_cast<size_t>(invokePointer) < subscribers.size();
             ++invokePointer)
          subscribers[static_cast<size_t>(invokePointer)](payload...);
      }
    } catch (...) {
      steadyCount = 0;  // for an outer raise of this event whose handler catches it
      throw;
    }
    // Ends the loop of an outer raise of this event, as the cursor now stands past its end.
    steadyCount = 0;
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
  void Drop(std::uint64_t serial) override {
    const auto found =
        std::find_if(subscribers.begin(), subscribers.end(),
                     [serial](const Subscriber& subscriber) { return subscriber.serial_ == serial; });
    if (found != subscribers.end()) Erase(found);
  }

  void Erase(typename std::vector<Subscriber>::iterator found) {
    steadyCount = 0;
    const int index = static_cast<int>(found - subscribers.begin());
    // A handler added during the running raise was never counted for it.
    if (index < invokeCount) --invokeCount;
    if (index <= invokePointer) --invokePointer;
    // Destroyed once the list is whole again: a closure's captures may own connections to this event.
    const Subscriber removed = std::move(*found);
    subscribers.erase(found);
  }

  std::vector<Subscriber> subscribers;
  int invokePointer = 0;
  int invokeCount = 0;
  // How far the running raise may go without reading the cursor back; 0 once anything changed the list or the
  // cursor, and outside a raise.
  int steadyCount = 0;
};

}  // namespace Velora
