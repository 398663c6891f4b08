#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/ui/widgets/buttons.h"

namespace engine {
class Image;
}

namespace Velora::Packages::Spine::Entities {
class Spine;
}

namespace Velora::Application::Entities {

// The badge of a menu button: a glow that keeps swelling and fading.
class MenuAlert : public Node {
 public:
  Node* glow = nullptr;

  void OnEnable() override;

 private:
  void AnimateGlow();
};

// A button of the menu hub, with a badge, a footer that counts down, a highlight and a pulse.
class MenuButton : public ExtendedButton {
 public:
  static constexpr std::string_view idleAnimationName = "Idle";
  static constexpr std::string_view pulseSequenceName = "pulse";

  Packages::Spine::Entities::Spine* highlight = nullptr;
  Node* footerBackground = nullptr;
  Text* footerText = nullptr;  // its template takes {0} hours, {1} minutes and {2} seconds
  MenuAlert* menuAlert = nullptr;

  // Plays the highlight once, then `action` when given.
  virtual void PlayHighlight(std::function<void()> action);
  virtual void StopHighlight();
  virtual bool IsNotificationAvailable() const { return false; }
  virtual void ActivateAlert();
  virtual void DeactivateAlert();
  virtual void ActivateFooter();
  virtual void DeactivateFooter();
  // Two blinks, each raising MenuButtonAnimationBlinked.
  virtual void StartButtonPulseAnimation();
  virtual void UpdateButtonState() {}

  void OnEnable() override;

 protected:
  // Badge on, countdown off.
  void ShowNews();
  // The countdown of its footer.
  void ShowTime(int hours, int minutes, int seconds);

  bool updateTimer = false;
};

// The daily reward: a badge while a step is waiting in the menu, else the time to the next step.
class DailyMenuButton : public MenuButton {
 public:
  static constexpr std::string_view dailyRewardSequenceName = "dailyButton";

  bool IsNotificationAvailable() const override;
  void UpdateButtonState() override;

  void Subscribe() override;
  void Unsubscribe() override;
  void OnEnable() override;
  // Replaces Button's: the footer's countdown.
  void OnFrame() override;
};

// The missions: the time to a new set while none is active.
class MissionsMenuButton : public MenuButton {
 public:
  bool IsNotificationAvailable() const override;
  void UpdateButtonState() override;

  void Subscribe() override;
  void Unsubscribe() override;
  // Replaces Button's: the footer's countdown.
  void OnFrame() override;
};

// The store: a badge once the gems buy the cheapest bike cell for sale.
class GarageMenuButton : public MenuButton {
 public:
  // False when no cell is for sale.
  bool IsNotificationAvailable() const override;
  void UpdateButtonState() override;
};

// The map: a badge while new locations have not been seen.
class MapsMenuButton : public MenuButton {
 public:
  bool IsNotificationAvailable() const override;
  void UpdateButtonState() override;
};

// Takes the reward of the day on the daily-reward screen, or shows the time to the next.
class DailyRewardButton : public ExtendedButton {
 public:
  struct ButtonColors {
    Rgba backColor = Rgba::White();
    Rgba mainColor = Rgba::White();
  };

  ButtonColors availableColor;
  ButtonColors unavailableColor;
  engine::Image* backImage = nullptr;
  engine::Image* mainImage = nullptr;
  ShadowText* timerText = nullptr;
  ShadowText* takeText = nullptr;
  bool isAvailable = false;

  virtual bool IsAvailable() const { return isAvailable; }
  virtual void SetAvailability(bool state);
  virtual void MakeAvailable();
  virtual void MakeUnavailable();
  // "TAKE {0} DAY" with the day of the step.
  virtual void UpdateTakeText();
  virtual void UpdateTimer();

  void OnFrame() override;

 private:
  std::string time;  // kept for its storage: the timer is written every frame
};

}  // namespace Velora::Application::Entities
