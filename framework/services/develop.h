#pragma once

namespace Velora {

// The developer switch. Writes are saved, but this build always reads it as Disabled.
class Develop {
 public:
  enum class State { Enabled, Disabled };

  static constexpr const char* storageKey = "states.develop";

  static State state() { return State::Disabled; }
  static bool IsEnabled() { return state() == State::Enabled; }

  static void Enable();
  static void Disable();
  static void SetState(State value);
  static State ChangeState(State value);
  static State ToggleState();
};

}  // namespace Velora
