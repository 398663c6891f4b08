#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Velora::Application::Entities {
class Player;
}

namespace Velora::App {

// Plays through the pointer alone, as a finger would: presses to start, drags toward the best lane, holds in
// the air while there is time for another flip and lets go before the landing. It draws no random numbers.
class Autopilot : public engine::Component {
 public:
  static Autopilot& Install();

  void OnLateFrame() override;

 private:
  void SetPressed(bool pressed);
  void Steer(const Application::Entities::Player& player);

  engine::Vector2 pointer;
  bool isPressed = false;
  float lane = 0;
  int framesToNextLook = 0;
};

}  // namespace Velora::App
