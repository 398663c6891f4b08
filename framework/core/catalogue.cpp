#include "framework/core/catalogue.h"

#include <exception>
#include <utility>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "framework/core/module.h"

namespace Velora {

IEvent* EventSlot::Resolve() {
  EventRegistry::events();
  return event_;
}

IEvent& EventSlot::Require() { return engine::NotNull(Resolve(), "The event of a catalogue field"); }

const EventRegistry::Map& EventRegistry::events() {
  static bool registered = false;
  // As with a static class, a failure is repeated at every later use: the first user may be a callback whose
  // errors are only logged, and nothing may go on with a half-made catalogue.
  static std::exception_ptr failure;
  if (failure) std::rethrow_exception(failure);
  auto& events = engine::Immortal<Map>();
  if (!std::exchange(registered, true)) {
    std::vector<Catalogue> catalogues;
    try {
      for (const Module& module : Modules::Loaded()) {
        catalogues.insert(catalogues.end(), module.catalogues.begin(), module.catalogues.end());
      }
      Register(catalogues, events);
    } catch (...) {
      failure = std::current_exception();
      // Every field goes back to the slow path, so that raising one fails too.
      for (const Catalogue& catalogue : catalogues) {
        for (const auto& field : catalogue.fields) field.slot->event_ = nullptr;
      }
      throw;
    }
  }
  return events;
}

void EventRegistry::Register(std::span<const Catalogue> catalogues, Map& events) {
  bool sawDuplicate = false;
  for (const Catalogue& catalogue : catalogues) {
    for (const auto& [name, slot] : catalogue.fields) {
      if (events.contains(name)) {
        engine::Log::Error(std::string("Event [") + name + "] already defined in project but class [" +
                           catalogue.fullName + ".Events] contains it too");
        sawDuplicate = true;
        continue;
      }
      slot->event_ = events.emplace(name, slot->Make(name)).first->second.get();
    }
  }
  if (sawDuplicate) throw std::logic_error("There are multiple events with same name in this project -_-");
}

}  // namespace Velora
