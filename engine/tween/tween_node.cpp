#include "engine/tween/tween_node.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

// Rounding must not make a wait of a whole number of frames last one frame more.
constexpr double kTimeTolerance = 1e-6;
// Keeps a loop of next to no length from stalling the frame.
constexpr int kMaxLoopsPerFrame = 256;

}  // namespace

void TweenNode::Append(TweenNode& entry) {
  entry.parent = this;
  entry.offset = duration;
  entry.previous = last;
  (last ? last->next : first) = &entry;
  last = &entry;
  cursor = first;
  duration += entry.duration;
}

void TweenNode::Advance(double seconds) {
  started = true;
  elapsed += seconds * timeScale;
  for (int turn = 0; turn < kMaxLoopsPerFrame; ++turn) {
    if (!PlayTo(elapsed, Pace::Playing) || elapsed + kTimeTolerance < duration) return;
    if (IsLastLoop()) {
      alive = false;
      RunEndCallbacks(true);
      return;
    }
    elapsed = std::max(0.0, elapsed - duration);
    if (!BeginNextLoop(Pace::Playing)) return;
    if (duration == 0 && loops == Tween::kForever) break;
  }
  elapsed = 0;
}

void TweenNode::Kill(bool complete) {
  alive = false;  // first, so that the callbacks cannot end it a second time
  const bool completed = complete && loops != Tween::kForever;
  if (completed) {
    while (PlayTo(duration, Pace::Skipping) && !IsLastLoop() && BeginNextLoop(Pace::Skipping)) {
    }
  }
  RunEndCallbacks(completed);
}

bool TweenNode::PlayTo(double time, Pace pace) {
  const bool backward = IsBackward();
  const double increments = loopType == LoopType::Incremental ? static_cast<double>(loop) : 0;
  while (cursor) {
    TweenNode& entry = *cursor;
    const double begin = backward ? duration - entry.offset - entry.duration : entry.offset;
    if (time + kTimeTolerance < begin) break;
    const bool finished = time + kTimeTolerance >= begin + entry.duration;
    if (finished) cursor = backward ? entry.previous : entry.next;

    if (entry.kind != Kind::Callback) {
      const float t = finished ? 1 : static_cast<float>((time - begin) / entry.duration);
      entry.Apply(increments + Evaluate(entry.ease, backward ? 1 - t : t));
    } else if (pace == Pace::Playing) {
      Guarded(entry.onComplete);
    }
    // A motion runs no outside code.
    if (entry.kind != Kind::Motion && WasInterrupted(pace)) return false;
    if (!finished) break;
  }
  return true;
}

bool TweenNode::BeginNextLoop(Pace pace) {
  ++loop;
  cursor = IsBackward() ? last : first;
  if (loopType != LoopType::Restart) return true;
  // Last to first, so that a property shared by several entries gets the earliest start value.
  for (TweenNode* entry = last; entry; entry = entry->previous) {
    entry->Apply(0);
    if (WasInterrupted(pace)) return false;
  }
  return true;
}

bool TweenNode::WasInterrupted(Pace pace) const { return (pace == Pace::Playing && !alive) || IsOrphaned(); }

void TweenNode::ApplyValue(double progress) {
  Guarded([&] { setter(Blend(from, to, progress)); });
}

void TweenNode::RunEndCallbacks(bool completed) {
  if (completed && onComplete && !IsOrphaned()) Guarded(onComplete);
  if (onKill && !IsOrphaned()) Guarded(onKill);
}

}  // namespace engine
