#pragma once

#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Velora::Application::Entities {
class PagesControllerBase;
class Player;
}  // namespace Velora::Application::Entities

namespace Velora::Entities {
class Button;
}

namespace Velora::App {

// Plays through the pointer alone, as a finger would: presses to start, drags toward the best lane, holds in
// the air while there is time for another flip and lets go before the landing, turns down a rent offer, and
// taps through the results, the gift, the missions, the rating and the pause. Between races it sometimes
// looks round the menu first: in the store and the cloakroom it takes something it owns or can afford (paging
// on until a page offers something), it opens and closes the map, and it takes the daily reward whenever one
// is due. Those choices are the game's random draws, so a seed repeats them. It presses a button only where
// the event system would hand it the press.
class Autopilot : public engine::Component {
 public:
  static Autopilot& Install();

  void OnLateFrame() override;

 private:
  enum class Visit : uint8_t { Store, Cloakroom, DailyReward, Map };
  using Button = Velora::Entities::Button;

  void SetPressed(bool pressed);
  void Steer(const Application::Entities::Player& player);
  // On the results and the revive offer: taps the button that goes on, once it takes presses.
  void TapResultButton();

  // Draws which screens to look at before the next race.
  void PlanVisits();
  // In the menu: taps the button that leads to the next screen planned.
  void GoOnVisit();
  // On a visited screen: does what it came for, then taps the way back.
  void OnVisit();
  // What it came for on the screen in view: false while that has to wait.
  bool DoOnVisit();
  // Lays a finger on the grid of the screen in view and drags it a third of the display to the left, which
  // turns it to its next page; false when the grid takes no finger there.
  bool StartSwipe(const Application::Entities::PagesControllerBase& pages);
  void Swipe();
  // Taps the button once it has been the event system's target at its middle for two frames in a row; true
  // when the press went out (its release follows on the next frame).
  bool TapWhenPressable(const Button* button);

  bool isTapping = false;                       // a tap's press was sent, its release not yet
  static constexpr int kFramesToComeBack = 30;  // after the focus returns, before the next touch
  int framesSinceFocus = kFramesToComeBack;

  engine::Vector2 pointer;
  bool isPressed = false;
  float lane = 0;
  int framesToNextLook = 0;

  std::array<Visit, 4> visits{};
  int visitsPlanned = 0;
  int visitsMade = 0;
  bool hasRaced = false;      // since the visits were last planned
  int lastState = -1;         // the game's state on the last frame looked at
  bool hasDoneVisit = false;  // what it came for on that screen is done
  int framesOnStep = 0;       // on the current step of a visit, to give up on one that cannot be made
  int framesToLook = 0;       // after a choice, before the next touch
  engine::Handle<const Button> chosen;  // the cell or tone picked on the screen in view
  int swipeStep = 0;                    // the frame of the drag under way, 0 when there is none
  engine::Handle<const Button> steadyButton;
  engine::Vector2 steadyPoint;
};

}  // namespace Velora::App
