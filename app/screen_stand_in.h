#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "game/flow/states_manager.h"

namespace engine {
class UIText;
}

namespace Velora::App {

// Keeps the game going while it has no screens: wherever a screen would wait for a button, this takes the
// default choice after a moment, and a one-line caption says what is happening.
class ScreenStandIn : public engine::Component {
 public:
  // After Launch; it begins once the game has started.
  static void Install();

  void OnAwake() override;
  void OnFrame() override;

 private:
  using State = Application::Managers::StatesManager::State;

  void OnStateChanged();
  void LeaveState(State state);
  void UpdateCaption(State state);

  engine::UIText* caption = nullptr;
  std::string_view hint;
  double stateEntered = 0;
};

}  // namespace Velora::App
