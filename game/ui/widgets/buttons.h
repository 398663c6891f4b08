#pragma once

#include <string_view>

#include "framework/entities/button.h"
#include "framework/entities/text.h"

namespace Velora::Application::Entities {

using Velora::Entities::Node;
using Velora::Entities::Text;

// The game's button: it remembers where it rests, raises one sound event per press and one per release, and
// shakes when the player is refused something.
class ExtendedButton : public Velora::Entities::Button {
 public:
  static constexpr std::string_view shakeTweenName = "button.shake";

  // From a press until the pointer leaves the button or lets go.
  bool isOverButton = false;
  // The anchored position on a UI rectangle, else the local one.
  Vector3 defaultPosition;

  // Records the rest position when the object is created.
  void OnAwake() override;
  // For a screen that has moved the button.
  void ResetDefaultPosition() { defaultPosition = GetPosition(); }

  // DefaultButtonPointerDown; the other two DefaultButtonPointerUp. A silent button overrides all three.
  virtual void ButtonDown();
  virtual void ButtonExit();
  virtual void ButtonUp();
  // For a refused action: DeniedPurchase and a shake that ends where it began, replacing a running one.
  virtual void Shake();

  // Back at the rest position, so an interrupted shake or slide never leaves it displaced.
  void OnEnable() override;
  void OnPointerExit() override;
  void OnPointerDown() override;
  void OnPointerUp() override;
};

// A back button in a corner, which slides in from the edge.
class ButtonCorner : public ExtendedButton {
 public:
  static constexpr float positionStart = -150;
  static constexpr float positionFinish = 25;

  virtual void Show();
  virtual void Hide();
};

// The play button of a location, locked until it is available.
class ButtonMap : public ExtendedButton {
 public:
  Node* background = nullptr;
  Node* foreground = nullptr;
  Node* lockImage = nullptr;
  Node* playText = nullptr;
  Rgba backgroundAvailableColor = Rgba::White();
  Rgba backgroundUnavailableColor = Rgba::White();
  Rgba foregroundAvailableColor = Rgba::White();
  Rgba foregroundUnavailableColor = Rgba::White();
  bool isAvailable = false;

  // Developer mode opens every location.
  virtual bool IsAvailable() const;
  virtual void SetAvailability(bool available);
};

// Opens one of the social pages.
class ButtonSocial : public ExtendedButton {
 public:
  enum class SocialNetwork {
    PublisherFacebook = 0,
    PublisherInstagram = 1,
    VeloraFacebook = 2,
    VeloraInstagram = 3
  };

  SocialNetwork network = SocialNetwork::VeloraFacebook;

  // Replaces the click of Button: no bound action, sprite or scale.
  void OnPointerClick() override;
};

// A coloured strip with an active and an inactive look.
class StripButton : public ExtendedButton {
 public:
  struct Colors {
    Rgba shadowColor = Rgba::White();
    Rgba foregroundColor = Rgba::White();
    Rgba strickColor = Rgba::White();
  };

  Colors activeColors;
  Colors unactiveColors;
  Node* shadow = nullptr;
  Node* foreground = nullptr;
  Node* strick = nullptr;
  Node* highlightSpine = nullptr;  // optional
  bool isAvailability = false;

  virtual void SetAvailability(bool available);
  // Pops in unless it is already shown.
  virtual void ShowButton();
  virtual void HideButton();

  // Also back at scale 1.
  void OnEnable() override;
};

// A strip button that counts down until it becomes available.
class TimerButton : public StripButton {
 public:
  Text* timerText = nullptr;  // its template takes {0} hours, {1} minutes and {2} seconds
  Text* activeText = nullptr;

  void SetAvailability(bool available) override;
  // Seconds left; every frame while the countdown runs. The text changes only with the number.
  void UpdateTime(int time);

 private:
  int shownTime = -1;  // what timerText shows; -1 for nothing yet
};

// A text over a shadow copy of itself: this object draws the shadow, `frontText` the text.
class ShadowText : public Text {
 public:
  Text* frontText = nullptr;

  void SetText(std::string_view text) override;
  void SetFontSize(int size);
};

}  // namespace Velora::Application::Entities
