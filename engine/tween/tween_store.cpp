/*
 * Keeps tween nodes in a pool and plays them once a frame. Create takes a blank node from the free
 * list and enters it as a root; Nest moves it under a sequence, which plays it from then on.
 * Update advances the live roots and, when one has ended, Sweep passes it to Recycle, which puts
 * it back on the free list. A handle holds a slot and a generation, and Find checks the second
 * against the node.
 */
#include "engine/tween/tween_store.h"

#include <algorithm>
#include <new>
#include <utility>

#include "engine/core/immortal.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr size_t kMinimumCapacity = 64;

}  // namespace

TweenStore& TweenStore::Get() { return Immortal<TweenStore>(); }

TweenStore::TweenStore() {
  Loop::AddSystem(Stage::Tweens, [] { Get().Update(); });
}

TweenNode& TweenStore::Create(TweenNode::Kind kind, float seconds) {
  // Reserve takes a total, not an increment: an empty store grows to 64 nodes, then to 128.
  if (free_.empty()) Reserve(std::max(kMinimumCapacity, nodes_.size() * 2));
  TweenNode& node = *free_.back();
  free_.pop_back();
  node.kind = kind;
  // A negative length and NaN both fail the test and become 0.
  node.duration = seconds > 0 ? seconds : 0;
  node.createdFrame = Time::frameCount();
  if (kind != TweenNode::Kind::Sequence) node.first = node.last = node.cursor = &node;
  roots_.push_back(&node);
  return node;
}

// The entry must still be a root. Its place is nulled, not erased, so that a ForEachRoot in
// progress keeps its indices.
void TweenStore::Nest(TweenNode& entry, TweenNode& sequence) {
  *std::find(roots_.rbegin(), roots_.rend(), &entry) = nullptr;
  untidy_ = true;
  sequence.Append(entry);
}

void TweenStore::Kill(TweenNode& node, bool complete) {
  untidy_ = true;
  node.Kill(complete);
}

void TweenStore::Reserve(size_t count) {
  if (count <= nodes_.size()) return;
  const size_t added = count - nodes_.size();
  nodes_.reserve(count);
  free_.reserve(count);
  roots_.reserve(count);
  TweenNode* const block = blocks_.emplace_back(std::make_unique<TweenNode[]>(added)).get();
  for (size_t i = 0; i < added; ++i) {
    block[i].slot = static_cast<uint32_t>(nodes_.size());
    nodes_.push_back(&block[i]);
  }
  // Handed out from the lowest address up, so that tweens made together lie together.
  for (size_t i = added; i-- > 0;) free_.push_back(&block[i]);
}

Tween TweenStore::HandleOf(const TweenNode& node) {
  Tween tween;
  tween.slot_ = node.slot;
  tween.generation_ = node.generation;
  return tween;
}

TweenNode* TweenStore::Find(Tween tween) const {
  if (!tween) return nullptr;
  TweenNode& node = *nodes_[tween.slot_];
  if (node.generation != tween.generation_ || node.IsOrphaned()) return nullptr;
  // An entry in a sequence is as alive as the sequence, whose flag is asked instead of its own.
  return (node.parent ? node.parent : &node)->alive ? &node : nullptr;
}

void TweenStore::Update() {
  ForEachRoot([this](TweenNode& node) {
    if (node.IsOrphaned()) {
      node.alive = false;
    } else if (!node.paused && node.createdFrame < Time::frameCount()) {
      node.Advance(node.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
    if (!node.alive) untidy_ = true;
  });
  if (untidy_) Sweep();
}

void TweenStore::Sweep() {
  // Cleared first, so that a kill made by a destructor during the sweep sets it again for the next
  // frame.
  untidy_ = false;
  // By index, leaving only nulls behind: recycling destroys captures, whose destructors may use the library.
  for (size_t i = 0; i < roots_.size(); ++i) {
    if (!roots_[i] || roots_[i]->alive) continue;
    TweenNode& root = *std::exchange(roots_[i], nullptr);
    // The loop below steps to the next entry before Recycle blanks the link.
    TweenNode* entry = root.kind == TweenNode::Kind::Sequence ? root.first : nullptr;
    while (entry) Recycle(*std::exchange(entry, entry->next));
    Recycle(root);
  }
  std::erase(roots_, nullptr);
}

void TweenStore::Recycle(TweenNode& node) {
  // The captures are destroyed last, once the node is blank and free: their destructors may use the library.
  const Tween::Setter setter = std::exchange(node.setter, nullptr);
  const Tween::Callback onComplete = std::exchange(node.onComplete, nullptr);
  const Tween::Callback onKill = std::exchange(node.onKill, nullptr);
  const uint32_t slot = node.slot;
  // After 4294967295 the sum wraps to 0, the mark of a null handle, so the count goes on from 1.
  const uint32_t generation = std::max(node.generation + 1, 1u);
  // Made blank in place: assigning a blank node would build and move one more node.
  node.~TweenNode();
  new (&node) TweenNode();
  node.slot = slot;
  node.generation = generation;
  free_.push_back(&node);
}

}  // namespace engine
