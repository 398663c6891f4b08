#pragma once

#include <map>

#include "game/progression/location.h"
#include "game/ui/screens/screen.h"

namespace Velora::Application::Entities {
class ButtonCorner;
class ButtonMap;
class LocationProgressPanel;
}  // namespace Velora::Application::Entities

namespace Velora::Application::Screens {

// The location picker: it steps through the chain of locations one at a time, up to the one still under
// construction, and plays on any location that is open.
class Map : public Screen {
 public:
  using Type = Managers::Location::Type;

  struct Buttons {
    Entities::ButtonMap* play = nullptr;
    Button* rightArrow = nullptr;
    Button* leftArrow = nullptr;
    Entities::ButtonCorner* back = nullptr;
  };

  static constexpr float pulseScale = 1.1f;
  static constexpr float pulseTime = 0.1f;

  Buttons buttons;
  Node* socialButtonGroup = nullptr;  // shown on the location under construction
  Entities::LocationProgressPanel* locationProgressPanel = nullptr;
  Type currentViewedLocationType = Type::None;
  std::map<Type, Managers::Location>* locations = nullptr;  // the chain's own

  void Subscribe() override;
  void Unsubscribe() override;
  void OnStartShowing() override;

  virtual void OnMapState() { Show(); }
  virtual void OnPlayButtonClicked();
  virtual void OnArrowLeftButtonClicked();
  virtual void OnArrowRightButtonClicked();
  virtual void OnBackButtonClicked();
  virtual void UpdateButtons(bool animatePulse);
  virtual void UpdateLocationInfo();

 private:
  // Null when the chain has no such location.
  Managers::Location* Find(Type type) const;
  static void Pulse(Node& node);
};

}  // namespace Velora::Application::Screens
