#include "engine/tween/tween_store.h"

#include <algorithm>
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
  if (free_.empty()) Reserve(std::max(kMinimumCapacity, nodes_.size() * 2));
  TweenNode& node = *free_.back();
  free_.pop_back();
  node.kind = kind;
  node.duration = seconds > 0 ? seconds : 0;
  node.createdFrame = Time::frameCount();
  if (kind != TweenNode::Kind::Sequence) node.first = node.last = node.cursor = &node;
  roots_.push_back(&node);
  return node;
}

void TweenStore::Nest(TweenNode& entry, TweenNode& sequence) {
  *std::find(roots_.rbegin(), roots_.rend(), &entry) = nullptr;
  sequence.Append(entry);
}

void TweenStore::Reserve(size_t count) {
  nodes_.reserve(count);
  free_.reserve(count);
  roots_.reserve(count);
  while (nodes_.size() < count) {
    TweenNode& node = *nodes_.emplace_back(std::make_unique<TweenNode>());
    node.slot = static_cast<uint32_t>(nodes_.size() - 1);
    free_.push_back(&node);
  }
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
  return (node.parent ? node.parent : &node)->alive ? &node : nullptr;
}

const std::string& TweenStore::Intern(std::string_view id) {
  const auto found = ids_.find(id);
  return found != ids_.end() ? *found : *ids_.emplace(id).first;
}

void TweenStore::Update() {
  ForEachRoot([](TweenNode& node) {
    if (node.IsOrphaned()) {
      node.alive = false;
    } else if (!node.paused && node.createdFrame < Time::frameCount()) {
      node.Advance(node.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
  });
  Sweep();
}

void TweenStore::Sweep() {
  // By index, leaving only nulls behind: recycling destroys captures, whose destructors may use the library.
  for (size_t i = 0; i < roots_.size(); ++i) {
    if (!roots_[i] || roots_[i]->alive) continue;
    TweenNode& root = *std::exchange(roots_[i], nullptr);
    TweenNode* entry = root.kind == TweenNode::Kind::Sequence ? root.first : nullptr;
    while (entry) Recycle(*std::exchange(entry, entry->next));
    Recycle(root);
  }
  std::erase(roots_, nullptr);
}

void TweenStore::Recycle(TweenNode& node) {
  TweenNode blank;
  blank.slot = node.slot;
  blank.generation = std::max(node.generation + 1, 1u);
  std::swap(node, blank);
  free_.push_back(&node);
}

}  // namespace engine
