/*
 * Moves components through their life: Refresh wakes, enables and disables them, and the Scheduler
 * calls their frame hooks. A frame needs BeginFrame first, which closes the holes in the lists and
 * fixes which starts are due, then RunFirstFrames, since the later stages skip components that
 * have not started.
 */
#include "engine/core/component.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"

namespace engine {

uint16_t Component::NextClassId() {
  static uint16_t next = 0;
  if (next == kMaxClasses) throw std::length_error("Too many component classes");
  return next++;
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (gameObject_) Refresh();
}

void Component::Refresh() {
  if (!awake_ && gameObject_->activeInHierarchy()) {
    // Set before the callback, so an OnAwake that calls SetEnabled does not wake the component
    // again. The state is worked out afterwards, so one that disables itself there gets no
    // OnEnable.
    awake_ = true;
    Guarded([this] { OnAwake(); });
  }
  const bool live = enabled_ && gameObject_->activeInHierarchy();
  if (live == live_) return;
  // Stored before the callbacks: an OnEnable that disables its component finds it live and
  // scheduled, and OnDisable runs inside it.
  live_ = live;
  if (live) {
    Scheduler::Add(*this);
    Guarded([this] { OnEnable(); });
  } else {
    Scheduler::Remove(*this);
    Guarded([this] { OnDisable(); });
  }
}

// Components in the order they were added. Removal leaves a hole until the next frame, so the list can change
// while it is walked.
class Scheduler::List {
 public:
  // Beyond what the game schedules at once (some seven hundred starts while it loads), so that enabling a
  // new high of components in play grows nothing.
  static constexpr size_t kRoom = 1024;

  explicit List(int Component::*slot) : slot_(slot) { items_.reserve(kRoom); }

  void Add(Component& component) {
    component.*slot_ = static_cast<int>(items_.size());
    items_.push_back(&component);
  }

  void Remove(Component& component) {
    if (component.*slot_ < 0) return;
    items_[component.*slot_] = nullptr;
    component.*slot_ = -1;
    hasHoles_ = true;
  }

  void Compact() {
    if (!hasHoles_) return;
    hasHoles_ = false;
    std::erase(items_, nullptr);
    // Slots must follow the moved items: when the middle of three is gone, the last goes from slot
    // 2 to 1.
    for (size_t i = 0; i < items_.size(); ++i) items_[i]->*slot_ = static_cast<int>(i);
  }

  size_t size() const { return items_.size(); }

  template <class Visitor>
  void Visit(size_t count, Visitor visit) {
    // The count is taken beforehand, so components added during the walk wait for a later one.
    // Indexing anew each time also holds up when an addition moves the vector's storage.
    for (size_t i = 0; i < count; ++i) {
      if (Component* component = items_[i]) Guarded([&] { visit(*component); });
    }
  }

 private:
  int Component::*slot_;
  std::vector<Component*> items_;
  bool hasHoles_ = false;
};

struct Scheduler::Lists {
  List start{&Component::startSlot_};
  List frame{&Component::frameSlot_};
  List lateFrame{&Component::lateFrameSlot_};
  size_t dueStarts = 0;
};

void Scheduler::Add(Component& component) {
  auto& lists = Immortal<Lists>();
  constexpr uint8_t kScheduled = Component::kStart | Component::kFrame | Component::kLateFrame;
  // Frame hooks alone put a component on the start list too, because RunFrames and RunLateFrames
  // wait for started_. One that is enabled again keeps started_ and skips this.
  if (!component.started_ && (component.hooks_ & kScheduled)) lists.start.Add(component);
  if (component.hooks_ & Component::kFrame) lists.frame.Add(component);
  if (component.hooks_ & Component::kLateFrame) lists.lateFrame.Add(component);
}

void Scheduler::Remove(Component& component) {
  auto& lists = Immortal<Lists>();
  for (List* list : {&lists.start, &lists.frame, &lists.lateFrame}) list->Remove(component);
}

void Scheduler::BeginFrame() {
  auto& lists = Immortal<Lists>();
  for (List* list : {&lists.start, &lists.frame, &lists.lateFrame}) list->Compact();
  lists.dueStarts = lists.start.size();
}

void Scheduler::RunFirstFrames() {
  auto& lists = Immortal<Lists>();
  lists.start.Visit(lists.dueStarts, [&lists](Component& component) {
    // Taken off the list and marked first, so a start that throws or disables its component is not
    // repeated.
    lists.start.Remove(component);
    component.started_ = true;
    component.OnFirstFrame();
  });
}

void Scheduler::RunFrames() {
  List& list = Immortal<Lists>().frame;
  list.Visit(list.size(), [](Component& component) {
    // A component enabled after BeginFrame is already listed here, but waits until its start has
    // run.
    if (component.started_) component.OnFrame();
  });
}

void Scheduler::RunLateFrames() {
  List& list = Immortal<Lists>().lateFrame;
  list.Visit(list.size(), [](Component& component) {
    if (component.started_) component.OnLateFrame();
  });
}

}  // namespace engine
