#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/core/object.h"
#include "framework/services/ads.h"

namespace Velora::Application {

// A rewarded video or a share answers in a later frame, maybe after the player has left the view that
// asked. The view, cell or button that asks holds a Visit; a visit ends when its owner hides or is put
// away, and when the player settles the offer another way. An answer counts only while its visit holds.
class Visit {
 public:
  using Ticket = uint32_t;

  Ticket Take() const { return generation_; }
  bool Holds(Ticket ticket) const { return ticket == generation_; }
  // Every ticket taken so far stops holding.
  void End() { ++generation_; }

 private:
  Ticket generation_ = 0;
};

// What an answer captures (12 bytes, trivially copyable): the owner, which keeps its Visit in `visit`, and
// the visit of the press.
template <class Owner>
class AnswerTicket {
 public:
  explicit AnswerTicket(Owner& owner) : owner_(&owner), ticket_(owner.visit.Take()) {}

  // The owner while it lives and the visit of the press holds; else null, and the answer does nothing.
  Owner* get() const {
    Owner* owner = owner_.get();
    return owner && owner->visit.Holds(ticket_) ? owner : nullptr;
  }

 private:
  engine::Handle<Owner> owner_;
  Visit::Ticket ticket_;
};

// Asks for a rewarded video at `placement`. Its answer goes to `(owner.*answer)(extra..., rewarded)` while
// the visit of the press holds, and nowhere otherwise; `extra` rides in the capture beside the ticket.
template <auto answer, class Owner, class... Extra>
void AskVideo(std::string_view placement, Owner& owner, Extra... extra) {
  const auto deliver = [ticket = AnswerTicket(owner), extra...](bool rewarded) {
    if (Owner* asker = ticket.get()) (asker->*answer)(extra..., rewarded);
  };
  static_assert(sizeof deliver <= 16 && std::is_trivially_copyable_v<decltype(deliver)>,
                "a std::function keeps a larger or non-trivial capture on the heap");
  Incentivized::Show(placement, deliver);
}

}  // namespace Velora::Application
