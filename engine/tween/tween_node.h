#pragma once

#include <string>

#include "engine/tween/motion.h"

namespace engine {

// The state behind a Tween handle. Private to the library.
//
// A node that plays on its own is a timeline of entries: a sequence's are the nodes appended to it, and any
// other tween is its own only entry.
struct alignas(64) TweenNode {
  enum class Kind : uint8_t { Sequence, Motion, Value, Callback };

  // Moves the timeline on by `seconds` of the clock it follows.
  void Advance(double seconds);
  void Append(TweenNode& entry);
  void Kill(bool complete);
  // The owner or the target is gone.
  bool IsOrphaned() const { return IsGone(owner) || (kind == Kind::Motion && IsGone(motion.target())); }
  bool HasId(std::string_view wanted) const { return id && *id == wanted; }

  // What every frame reads comes first, so that a playing tween touches few cache lines: the first line
  // holds all that a timeline reads, the next ones the entry's motion.
  Kind kind = Kind::Sequence;
  bool alive = true;
  bool started = false;
  bool paused = false;
  bool unscaled = false;
  Ease ease = Ease::Linear;
  LoopType loopType = LoopType::Restart;
  int loops = 1;
  float timeScale = 1;
  Object::Id owner;
  int64_t createdFrame = 0;

  // As a timeline.
  double duration = 0;  // of one loop
  double elapsed = 0;   // in the current loop
  int64_t loop = 0;
  TweenNode* cursor = nullptr;  // the next entry to play; null when the loop has played them all

  // As an entry.
  double offset = 0;
  TweenNode* previous = nullptr;
  TweenNode* next = nullptr;
  Motion motion;

  TweenNode* first = nullptr;
  TweenNode* last = nullptr;
  TweenNode* parent = nullptr;
  uint32_t slot = 0;
  uint32_t generation = 1;
  const std::string* id = nullptr;  // interned
  float from = 0, to = 0;
  Tween::Setter setter;

  Tween::Callback onComplete;  // for Kind::Callback, the callback
  Tween::Callback onKill;

 private:
  // Skipping is the jump to the end of a tween that is being killed: it runs no appended callback.
  enum class Pace { Playing, Skipping };

  bool IsBackward() const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
  bool IsLastLoop() const { return loops != Tween::kForever && loop + 1 >= loops; }
  // These two answer false when a callback or a setter has ended the tween.
  bool PlayTo(double time, Pace pace);
  bool BeginNextLoop(Pace pace);
  bool WasInterrupted(Pace pace) const;
  void Apply(double progress) {
    if (IsGone(owner)) return;
    if (kind == Kind::Motion) {
      motion.Apply(progress);
    } else if (kind == Kind::Value) {
      ApplyValue(progress);
    }
  }
  void ApplyValue(double progress);
  void RunEndCallbacks(bool completed);

  static bool IsGone(Object::Id id) { return id != Object::Id{} && !Object::Resolve(id); }
};

}  // namespace engine
