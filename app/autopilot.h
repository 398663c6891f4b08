#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Velora::Application::Entities {
class Player;
}

namespace Velora::App {

// Plays through the pointer alone, as a finger would: presses to start, drags toward the best lane, holds in
// the air while there is time for another flip and lets go before the landing, turns down a rent offer, and
// taps through the results, the gift, the missions, the rating and the pause. It draws no random numbers.
class Autopilot : public engine::Component {
 public:
  static Autopilot& Install();

  void OnLateFrame() override;

 private:
  void SetPressed(bool pressed);
  void Steer(const Application::Entities::Player& player);
  // On the results and the revive offer: taps the button that goes on, once it takes presses.
  void TapResultButton();

  bool isTapping = false;                       // a tap's press was sent, its release not yet
  static constexpr int kFramesToComeBack = 30;  // after the focus returns, before the next touch
  int framesSinceFocus = kFramesToComeBack;

  engine::Vector2 pointer;
  bool isPressed = false;
  float lane = 0;
  int framesToNextLook = 0;
};

}  // namespace Velora::App
