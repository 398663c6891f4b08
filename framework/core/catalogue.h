#pragma once

#include <map>
#include <span>
#include <string>

#include "framework/core/event.h"

namespace Velora {

// The part of a catalogue field that the registry sees.
class EventSlot {
 public:
  // Null until the registry has run, and for a field whose name was already taken.
  IEvent* get() const { return event_; }

 protected:
  friend class EventRegistry;

  constexpr EventSlot() = default;
  virtual ~EventSlot() = default;
  virtual IEvent* Make(const char* name) const = 0;
  // Runs the registry at the first use of any catalogue. Resolve answers null for a field it left empty.
  IEvent* Resolve();
  IEvent& Require();

  IEvent* event_ = nullptr;
};

// A catalogue field: used like the Event it holds. Raising a field without an event does nothing.
template <class... Ts>
class EventField final : public EventSlot {
 public:
  Event<Ts...>& event() { return static_cast<Event<Ts...>&>(Require()); }

  void operator+=(Subscriber<Ts...> subscriber) { event() += std::move(subscriber); }
  void operator-=(const Subscriber<Ts...>& subscriber) { event() -= subscriber; }
  Connection Connect(Subscriber<Ts...> subscriber) { return event().Connect(std::move(subscriber)); }
  void Call(Ts... payload) {
    if (event_ || Resolve()) static_cast<Event<Ts...>*>(event_)->Call(std::move(payload)...);
  }

 private:
  IEvent* Make(const char* name) const override { return new Event<Ts...>(name); }
};

struct Catalogue {
  struct Field {
    const char* name;
    EventSlot* slot;
  };

  const char* fullName;
  std::span<const Field> fields;
};

class EventRegistry {
 public:
  using Map = std::map<std::string, std::unique_ptr<IEvent>, std::less<>>;

  // Creates the events of every loaded module's catalogue, once, and answers them by name.
  static const Map& events();
  // Creates each field's event under the field's name. Fails after the whole scan if a name came twice.
  static void Register(std::span<const Catalogue> catalogues, Map& events);
};

}  // namespace Velora

// A catalogue lists its events once, as X(Name, payload types...) rows of a macro. VELORA_CATALOGUE(LIST) in
// the class declares the fields and `Describe()`; VELORA_DEFINE_CATALOGUE in its source file defines that.
#define VELORA_EVENT_FIELD(name, ...) static inline constinit ::Velora::EventField<__VA_ARGS__> name;
#define VELORA_EVENT_ROW(name, ...) {#name, &name},
#define VELORA_CATALOGUE(LIST) \
  LIST(VELORA_EVENT_FIELD)     \
  static ::Velora::Catalogue Describe();
#define VELORA_DEFINE_CATALOGUE(Class, fullName, LIST)                                \
  ::Velora::Catalogue Class::Describe() {                                             \
    static constexpr ::Velora::Catalogue::Field kFields[] = {LIST(VELORA_EVENT_ROW)}; \
    return {fullName, kFields};                                                       \
  }
