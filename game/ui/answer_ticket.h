#pragma once

#include <cstdint>

#include "engine/core/object.h"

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

}  // namespace Velora::Application
