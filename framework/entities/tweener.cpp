/*
 * Builds an entity's tween sequences and keeps their handles, so that they can be stopped, paused
 * or sped up later. Steps such as Value, Delay and Finish add themselves to one open sequence,
 * which GetSequence makes on demand. Sequence then closes it and hands it out; options such as
 * Name and Loops must come before that, or they land on a new sequence.
 */
#include "framework/entities/tweener.h"

#include <algorithm>
#include <utility>

#include "engine/core/layers.h"
#include "engine/core/random.h"
#include "engine/core/scratch.h"

namespace Velora::Entities {
namespace {

// Over a copy, because the callbacks of a killed sequence may start and stop others.
template <class Visitor>
void ForEachNewestFirst(const std::vector<TweenSequence>& sequences, Visitor visit) {
  if (sequences.empty()) return;
  const engine::Scratch<TweenSequence> snapshot(sequences);
  std::for_each(snapshot.rbegin(), snapshot.rend(), visit);
}

}  // namespace

// At the making of the entity, which for a pooled one is while loading, so that its first tweens in play
// grow nothing.
Tweener::Tweener() { sequences.reserve(kListedBeforePruning); }

TweenSequence Tweener::GetSequence() { return sequence ? sequence : CreateSequence(); }

TweenSequence Tweener::CreateSequence() {
  // Finished sequences are dropped just when the list is full, so most additions need no scan.
  // With 8 of 8 places taken and 3 dead, 5 stay and the new one is the sixth, without growing.
  if (sequences.size() == sequences.capacity()) {
    std::erase_if(sequences, [](TweenSequence listed) { return !listed.IsAlive(); });
  }
  sequence = engine::Tweens::Sequence();
  sequence.SetOwner(*this);
  sequences.push_back(sequence);
  return sequence;
}

// The list goes unused: its elements are evaluated from left to right before the body runs, and by
// then have appended their steps in that order.
TweenSequence Tweener::Sequence(std::initializer_list<Tween>) {
  // Unscaled time lets UI animations run on while game time is slowed or stopped.
  if (gameObject().layer() == engine::Layers::kUI) sequence.SetUnscaledTime();
  // Emptying the field closes the sequence, so the next step opens another. The closed one stays
  // listed.
  return std::exchange(sequence, {});
}

TweenSequence Tweener::Spawn(std::initializer_list<Tween>) { return {}; }

Tween Tweener::AppendTween(Tween built) {
  const TweenSequence open = GetSequence();
  SetTween(built);
  open.Append(built);
  return GetTween();
}

Tween Tweener::Value(float time, float start, float finish, Tween::Setter setter) {
  return AppendTween(engine::Tweens::Value(start, finish, time, std::move(setter)).SetOwner(*this));
}

void Tweener::DestroySequence(TweenSequence target, bool complete) {
  target.Kill(complete);
  // Searched by value after the kill, because a callback run by it may have changed the list and
  // shifted positions.
  std::erase(sequences, target);
}

void Tweener::PauseSequence(TweenSequence target) { target.Pause(); }

void Tweener::ResumeSequence(TweenSequence target) { target.Play(); }

void Tweener::StopTween(std::string_view name, bool complete) {
  ForEachNewestFirst(sequences, [&](TweenSequence listed) {
    if (listed.HasId(name)) DestroySequence(listed, complete);
  });
}

void Tweener::StopTweens(bool reset, bool complete) {
  ForEachNewestFirst(sequences, [&](TweenSequence listed) {
    // Without `reset`, button animations are not killed.
    if (reset || !listed.HasId(kButtonAnimation)) DestroySequence(listed, complete);
  });
  sequences.clear();
}

void Tweener::PauseTweens() {
  ForEachNewestFirst(sequences, [this](TweenSequence listed) { PauseSequence(listed); });
}

void Tweener::ResumeTweens() {
  ForEachNewestFirst(sequences, [this](TweenSequence listed) { ResumeSequence(listed); });
}

void Tweener::SetTweenSpeed(std::string_view name, float speed) { GetTween(name).SetTimeScale(speed); }

void Tweener::SetTweensSpeed(float speed) {
  for (TweenSequence listed : sequences) listed.SetTimeScale(speed);
}

const std::vector<TweenSequence>& Tweener::GetTweens() const { return sequences; }

TweenSequence Tweener::GetTween(std::string_view name) const {
  // Searches from the back, so the newest of several with one name wins. A paused sequence does
  // not count, which means SetTweenSpeed passes it over.
  const auto found = std::find_if(sequences.rbegin(), sequences.rend(), [name](TweenSequence listed) {
    return listed.HasId(name) && listed.IsPlaying();
  });
  return found != sequences.rend() ? *found : TweenSequence{};
}

Tween Tweener::GetTween() const { return tween; }

Tween Tweener::SetTween(Tween value) { return tween = value; }

// Kills without completing, button animations included, when the object is switched off.
void Tweener::OnDisable() { StopTweens(true, false); }

TweenSequence Tweener::Delay(float time) { return GetSequence().AppendInterval(time); }

TweenSequence Tweener::Delay(float time, Tween::Callback callback) {
  // The interval goes in first: after a step of 1 second, Delay(2, callback) calls back at 3
  // seconds.
  return GetSequence().AppendInterval(time).AppendCallback(std::move(callback));
}

// The length is drawn once, as the step is added, so a looping sequence repeats the same wait.
TweenSequence Tweener::Delay(float min, float max) { return Delay(engine::Random::Range(min, max)); }

Tween Tweener::Finish(Tween::Callback callback) {
  // A step like the others: it runs at its place in the sequence, and again in each loop.
  GetSequence().AppendCallback(std::move(callback));
  return {};
}

Tween Tweener::Complete(Tween::Callback callback) {
  // Set on the sequence as a whole, so its place among the steps does not matter.
  GetSequence().OnComplete(std::move(callback));
  return {};
}

Tween Tweener::Kill(Tween::Callback callback) {
  GetSequence().OnKill(std::move(callback));
  return {};
}

Tween Tweener::Loops() { return Loops(LoopType::Restart); }

Tween Tweener::Loops(LoopType type) { return Loops(Tween::kForever, type); }

Tween Tweener::Loops(int count, LoopType type) {
  GetSequence().SetLoops(count, type);
  return {};
}

Tween Tweener::Name(std::string_view name) {
  GetSequence().SetId(name);
  return {};
}

}  // namespace Velora::Entities
