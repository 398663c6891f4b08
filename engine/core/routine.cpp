/*
 * Steps the started routines from one shared list. Start runs a routine up to its first wait; each
 * later Resume pass serves one sort of wait, wall clock or not, and steps what is due. Finished
 * and cancelled entries are dropped at the end of a pass, which destroys their coroutines.
 */
#include "engine/core/routine.h"

#include <list>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"

namespace engine {

using Kind = Routine::Wait::Kind;

void Routine::promise_type::unhandled_exception() {
  Guarded([] { throw; });
}

struct Routines::Running {
  Routine routine;
  Handle<Component> owner;
  bool owned = false;
  bool cancelled = false;
  int64_t suspendedFrame = 0;
  double due = 0;

  Kind kind() const { return routine.handle_.promise().wait.kind; }
  bool IsOver() const { return cancelled || routine.handle_.done(); }
  // The handle reads null both for no owner and for a lost one; the owned flag tells them apart.
  bool IsOrphan() const { return owned && !(owner && owner->gameObject().activeInHierarchy()); }

  double Now() const {
    return kind() == Kind::WallClock ? static_cast<double>(Clock::Get().MonotonicMicroseconds()) / 1000
                                     : Time::time();
  }

  void Step() {
    routine.handle_.resume();
    suspendedFrame = Time::frameCount();
    // Must follow resume(), which may have stored a new wait.
    due = Now() + routine.handle_.promise().wait.amount;
  }
};

void Routines::Start(Component* owner, Routine routine) {
  // A list keeps this reference valid when the first step starts further routines.
  Running& running =
      Immortal<std::list<Running>>().emplace_back(Running{std::move(routine), owner, owner != nullptr});
  running.Step();
}

void Routines::ResumeWallClockWaits() { Resume(true); }

void Routines::ResumeFrameWaits() { Resume(false); }

void Routines::Resume(bool wallClock) {
  auto& all = Immortal<std::list<Running>>();
  for (Running& running : all) {
    running.cancelled |= running.IsOrphan();
    if (running.IsOver() || (running.kind() == Kind::WallClock) != wallClock) continue;
    // A NextFrame wait is due at once, so the frame check alone holds it back.
    if (running.suspendedFrame < Time::frameCount() && running.Now() >= running.due) running.Step();
  }
  all.remove_if([](const Running& running) { return running.IsOver(); });
}

void Routines::CancelOrphans() {
  for (Running& running : Immortal<std::list<Running>>()) running.cancelled |= running.IsOrphan();
}

void StartRoutine(Component& owner, Routine routine) { Routines::Start(&owner, std::move(routine)); }

void StartTask(Routine routine) { Routines::Start(nullptr, std::move(routine)); }

}  // namespace engine
