/*
 * Tween handles hold no state here: each call looks its node up in the TweenStore, and one that
 * finds no suitable node changes nothing. Setters still return the handle, so chains go on working
 * after a tween has died. Sequences take over root tweens as entries, after which most settings
 * belong to the sequence.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <utility>

#include "engine/core/interned.h"
#include "engine/tween/tween_store.h"

namespace engine {
namespace {

using Kind = TweenNode::Kind;

TweenNode* Find(Tween tween) { return TweenStore::Get().Find(tween); }

// Null for a tween inside a sequence too.
TweenNode* FindRoot(Tween tween) {
  TweenNode* node = Find(tween);
  return node && !node->parent ? node : nullptr;
}

// Sequences can be built, and tweens appended, only before they start.
TweenNode* FindUnstarted(Tween tween) {
  TweenNode* node = FindRoot(tween);
  return node && !node->started ? node : nullptr;
}

// Ignored for a tween inside a sequence, so loops, callbacks and the like must be set before it is
// appended. SetEase and SetOwner use Find instead and still reach it.
template <class Field, class Value>
Tween Assign(Tween tween, Field TweenNode::*field, Value&& value) {
  if (TweenNode* node = FindRoot(tween)) node->*field = std::forward<Value>(value);
  return tween;
}

void SetAllPaused(bool paused) {
  TweenStore::Get().ForEachRoot([paused](TweenNode& node) { node.paused = paused; });
}

}  // namespace

bool Tween::IsAlive() const { return Find(*this) != nullptr; }

bool Tween::IsPlaying() const {
  const TweenNode* node = Find(*this);
  // An entry follows its sequence's pause flag, not its own. One level up is enough, since Append
  // refuses sequences as entries.
  return node && !(node->parent ? node->parent : node)->paused;
}

bool Tween::HasId(std::string_view id) const {
  const TweenNode* node = Find(*this);
  return node && node->HasId(id);
}

Tween Tween::SetEase(Ease ease) const {
  if (TweenNode* node = Find(*this)) node->ease = ease;
  return *this;
}

Tween Tween::SetOwner(Object& owner) const {
  if (TweenNode* node = Find(*this)) node->owner = owner.id();
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  Assign(*this, &TweenNode::loops, count < 0 ? kForever : count);
  return Assign(*this, &TweenNode::loopType, type);
}

Tween Tween::SetId(std::string_view id) const { return Assign(*this, &TweenNode::id, &Interned(id)); }
Tween Tween::SetTimeScale(float scale) const {
  // Negative scales become 0, and so does NaN, which fails the comparison.
  return Assign(*this, &TweenNode::timeScale, scale > 0 ? scale : 0);
}
Tween Tween::SetUnscaledTime(bool unscaled) const { return Assign(*this, &TweenNode::unscaled, unscaled); }
Tween Tween::OnComplete(Callback callback) const {
  return Assign(*this, &TweenNode::onComplete, std::move(callback));
}
Tween Tween::OnKill(Callback callback) const {
  return Assign(*this, &TweenNode::onKill, std::move(callback));
}
void Tween::Pause() const { Assign(*this, &TweenNode::paused, true); }
void Tween::Play() const { Assign(*this, &TweenNode::paused, false); }

void Tween::Kill(bool complete) const {
  if (TweenNode* node = FindRoot(*this)) TweenStore::Get().Kill(*node, complete);
}

TweenSequence TweenSequence::Append(Tween tween) const {
  TweenNode* sequence = FindUnstarted(*this);
  TweenNode* entry = FindUnstarted(tween);
  // A refused entry is left as it was, a root that runs by itself.
  if (sequence && entry && entry->kind != Kind::Sequence) TweenStore::Get().Nest(*entry, *sequence);
  return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
  TweenNode* sequence = FindUnstarted(*this);
  // A gap needs no node, only a longer sequence.
  if (sequence && seconds > 0) sequence->duration += seconds;
  return *this;
}

TweenSequence TweenSequence::AppendCallback(Callback callback) const {
  TweenNode* sequence = FindUnstarted(*this);
  // Checked before Create, so that no stray node stays in the store.
  if (!sequence || !callback) return *this;
  TweenNode& entry = TweenStore::Get().Create(Kind::Callback, 0);
  entry.onComplete = std::move(callback);
  TweenStore::Get().Nest(entry, *sequence);
  return *this;
}

Tween Motion::Start(float seconds) const {
  TweenNode& node = TweenStore::Get().Create(Kind::Motion, seconds);
  // The node keeps its own copy, so the Motion may be a temporary.
  node.motion = *this;
  return TweenStore::HandleOf(node);
}

TweenSequence Tweens::Sequence() {
  return {TweenStore::HandleOf(TweenStore::Get().Create(Kind::Sequence, 0))};
}

Tween Tweens::Value(float start, float finish, float seconds, Tween::Setter setter) {
  // Throws before a node exists, leaving nothing to undo.
  if (!setter) throw NullReferenceError("A value tween needs a setter");
  TweenNode& node = TweenStore::Get().Create(Kind::Value, seconds);
  node.from = start;
  node.to = finish;
  node.setter = std::move(setter);
  return TweenStore::HandleOf(node);
}

void Tweens::KillById(std::string_view id) {
  TweenStore& store = TweenStore::Get();
  // Kills during the walk, which ForEachRoot must tolerate. Entries of a sequence are not visited
  // themselves.
  store.ForEachRoot([&store, id](TweenNode& node) {
    if (node.HasId(id)) store.Kill(node, false);
  });
}

void Tweens::PauseAll() { SetAllPaused(true); }
void Tweens::PlayAll() { SetAllPaused(false); }

void Tweens::Reserve(int tweens, int sequences) {
  // Sequences are nodes too, so both counts share one reserve.
  TweenStore::Get().Reserve(std::max(tweens + sequences, 0));
}

}  // namespace engine
