#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType : uint8_t {
  Restart,
  Yoyo,         // every other loop runs backward
  Incremental,  // every loop goes on from where the last one ended
};

enum class RotateMode : uint8_t {
  Shortest,   // each angle takes the shorter way round
  Beyond360,  // angles are taken as given, whole turns included
};

// A handle to a tween or a sequence. One made in frame N starts by itself in frame N + 1, and is killed when
// it completes. Every operation is safe on a null handle and after the kill, where it does nothing. Of a
// tween inside a sequence only the ease counts: the sequence controls the rest.
class Tween {
 public:
  using Callback = std::function<void()>;
  using Setter = std::function<void(float)>;
  static constexpr int kForever = -1;

  Tween() = default;

  // Not null; stays true after the kill.
  explicit operator bool() const { return generation_ != 0; }
  bool operator==(const Tween&) const = default;

  bool IsAlive() const;
  // From creation until it is paused, killed or complete.
  bool IsPlaying() const;
  // Exact comparison; false for a tween that was given no id.
  bool HasId(std::string_view id) const;

  // A sequence has no ease of its own.
  Tween SetEase(Ease ease) const;
  Tween SetId(std::string_view id) const;
  // An endless loop that takes no time runs once per frame.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetTimeScale(float scale) const;
  // Advances in real time, whatever the global time scale.
  Tween SetUnscaledTime(bool unscaled = true) const;
  // The tween ends without any callback once `owner` is destroyed or back in its pool.
  Tween SetOwner(Object& owner) const;
  // After the last loop. A later call replaces the callback.
  Tween OnComplete(Callback callback) const;
  // On every kill, also the one that follows completion.
  Tween OnKill(Callback callback) const;

  void Pause() const;
  void Play() const;
  // With `complete`, first jumps to the end values and runs OnComplete; the appended callbacks it jumps over
  // do not run. An endless loop has no end and is only killed.
  void Kill(bool complete = false) const;

 private:
  friend class TweenStore;

  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

// Plays its entries one after another. Once started or killed it refuses new ones: a refused tween plays on
// its own, a refused interval or callback is dropped.
class TweenSequence : public Tween {
 public:
  // Refuses another sequence, and a tween that has started.
  TweenSequence Append(Tween tween) const;
  TweenSequence AppendInterval(float seconds) const;
  // Runs in every loop.
  TweenSequence AppendCallback(Callback callback) const;
};

// Free-standing tweens and the global controls; engine/tween/properties.h has the tweens of scene objects.
//   Tweens::Sequence().AppendInterval(1).AppendCallback(&Revive).SetId("timer");
class Tweens {
 public:
  static TweenSequence Sequence();
  // Calls `setter` at every step with a value going from `start` to `finish`.
  static Tween Value(float start, float finish, float seconds, Tween::Setter setter);

  // Without completing them.
  static void KillById(std::string_view id);
  // These act on what exists now, unscaled tweens and those paused one by one included.
  static void PauseAll();
  static void PlayAll();

  // Makes room ahead of time; the storage grows past it when needed.
  static void Reserve(int tweens, int sequences);
};

}  // namespace engine
