#pragma once

#include <functional>
#include <string_view>

#include "engine/core/object.h"
#include "framework/entities/node.h"
#include "framework/settings/reference.h"

namespace engine {
class AudioSource;
}

namespace Velora::Audio::Entities {

// A pooled entity that plays one Reference on its audio source. A one-shot goes back to its pool when its
// clip has played once; a loop stays until its owner stops it. Whoever keeps one for later holds a Handle:
// a handle taken before the entity went back reads as null, also once the pool has handed it out again.
class Node : public Velora::Entities::Node {
 public:
  using BindDelegate = std::function<void(Node*)>;
  using Handle = engine::Handle<Node>;

  static constexpr std::string_view singleLoopTweenName = "audio.singleLoopTween";

  // These answer the entity itself, also when it went back to its pool at once for want of a clip.
  virtual Node* Play(const Reference& reference, float pitch, float volume, bool loop);
  // The reference's own pitch and volume (never a random pitch), once.
  virtual Node* Play(const Reference& reference, float pitch);
  virtual Node* Play(const Reference& reference);
  virtual void SetVolume(float volume);
  virtual void SetPitch(float pitch);
  // A one-shot turned into a loop is no longer released at its end.
  virtual void SetLoop(bool loop);
  // Back to the pool.
  virtual void Stop();

  // The source only.
  void Pause() override;
  void Resume() override;
  void OnDispose() override;

  // Calls `bindDelegate` with this entity now and with null when the entity is released.
  Node* Bind(BindDelegate bindDelegate);

  engine::AudioSource* source = nullptr;  // on the template
  Reference reference;                    // the last one played
  BindDelegate currentBindDelegate;
};

class Music : public Node, public Velora::Entities::IPoolable {
 public:
  int GetPoolStartElementsCount() const override { return 5; }
};

class Sound : public Node, public Velora::Entities::IPoolable {
 public:
  int GetPoolStartElementsCount() const override { return 20; }
};

// Heard from its place in the world, with the sound settings' global spatial settings.
class SoundSpatial : public Sound {
 public:
  void OnCreate() override;
};

}  // namespace Velora::Audio::Entities
