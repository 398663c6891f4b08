#pragma once

#include <string>

#include "engine/tween/motion.h"

namespace engine {

// The state behind a Tween handle. Private to the library.
//
// A node that plays on its own is a timeline of entries: a sequence's are the nodes appended to it, and any
// other tween is its own only entry.
struct TweenNode {
  enum class Kind : uint8_t { Sequence, Motion, Value, Callback };

  // Moves the timeline on by `seconds` of the clock it follows.
  void Advance(double seconds);
  void Append(TweenNode& entry);
  void Kill(bool complete);
  // The owner or the target is gone.
  bool IsOrphaned() const;
  bool HasId(std::string_view wanted) const { return id && *id == wanted; }

  uint32_t slot = 0;
  uint32_t generation = 1;
  Kind kind = Kind::Sequence;
  bool alive = true;
  bool started = false;
  bool paused = false;
  bool unscaled = false;
  Ease ease = Ease::Linear;
  LoopType loopType = LoopType::Restart;
  int loops = 1;
  float timeScale = 1;
  int64_t createdFrame = 0;
  Object::Id owner;
  const std::string* id = nullptr;  // interned

  // As a timeline.
  double duration = 0;  // of one loop
  double elapsed = 0;   // in the current loop
  int64_t loop = 0;
  TweenNode* first = nullptr;
  TweenNode* last = nullptr;
  TweenNode* cursor = nullptr;  // the next entry to play; null when the loop has played them all

  // As an entry.
  TweenNode* parent = nullptr;
  double offset = 0;
  TweenNode* previous = nullptr;
  TweenNode* next = nullptr;
  Motion motion;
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
  void Apply(double progress);
  void RunEndCallbacks(bool completed);
};

}  // namespace engine
