#pragma once

#include "framework/core/static_class.h"
#include "framework/services/slot.h"

namespace Velora::Audio {
class Reference;
namespace Entities {
class Node;
}
}  // namespace Velora::Audio

namespace Velora {

// The saved switch that decides whether music may be heard, and the way every piece of music is started.
class Music : public StaticClass<Music> {
 public:
  enum class State { Enabled, Disabled, Paused };

  static constexpr const char* storageKey = "states.music";

  VELORA_STATIC_FIELD(state, State)
  // Answers true until an integration replaces it.
  VELORA_STATIC_FIELD(isAvailable, Slot<bool()>)

  static void Enable();
  static void Disable();
  // Not saved.
  static void Pause();
  static void Resume();
  // Sends every music entity back to its pool; the state stays.
  static void Stop();

  // Null when the switch is not Enabled, the chance test fails or the entity released itself at once (no
  // clip). Keep the answer in an engine::Handle: the entity goes back to its pool on its own.
  static Audio::Entities::Node* Play(const Audio::Reference& reference, float pitch, float volume, bool loop);
  // With the reference's target volume, once.
  static Audio::Entities::Node* Play(const Audio::Reference& reference, float pitch);
  // With the reference's target pitch and volume.
  static Audio::Entities::Node* Play(const Audio::Reference& reference, bool loop);

  // The field only: nothing is saved or raised.
  static void SetState(State value);
  // Answers the state after the change.
  static State ChangeState(State value);
  static State ToggleState();
  // Throws std::logic_error when an integration emptied the slot.
  static bool IsAvailable();

 private:
  friend StaticClass;
  static void StaticInit();
  static void OnApplicationLoaded();
};

}  // namespace Velora
