#pragma once

#include <vector>

#include "framework/core/static_class.h"

namespace Velora::Audio {
class Reference;
namespace Entities {
class Node;
}
}  // namespace Velora::Audio

namespace Velora {

// The saved switch that decides whether sound effects may be heard, and the way every one is started.
class Sound : public StaticClass<Sound> {
 public:
  enum class State { Enabled, Disabled };

  static constexpr const char* storageKey = "states.sound";

  VELORA_STATIC_FIELD(state, State)

  static void Enable();
  static void Disable();
  // Sends every sound entity, spatial ones included, back to its pool.
  static void Stop();

  // Null when the switch is Disabled, the reference has no clip or the chance test fails. A spatial
  // reference plays on a SoundSpatial. Keep the answer in an engine::Handle: the entity goes back to its
  // pool on its own.
  static Audio::Entities::Node* Play(const Audio::Reference& reference, float pitch, float volume, bool loop);
  static Audio::Entities::Node* Play(const Audio::Reference& reference, float pitch);
  static Audio::Entities::Node* Play(const Audio::Reference& reference, bool loop);
  // One reference picked at random; null for an empty list.
  static Audio::Entities::Node* Play(const std::vector<Audio::Reference>& references, float pitch,
                                     float volume, bool loop);
  static Audio::Entities::Node* Play(const std::vector<Audio::Reference>& references, float pitch);
  static Audio::Entities::Node* Play(const std::vector<Audio::Reference>& references, bool loop);

  static void SetState(State value);
  static State ChangeState(State value);
  static State ToggleState();

 private:
  friend StaticClass;
  static void StaticInit();
  static void OnApplicationLoaded();
};

}  // namespace Velora
