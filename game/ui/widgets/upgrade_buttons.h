#pragma once

#include <string>
#include <string_view>

#include "framework/entities/spine.h"
#include "game/ui/widgets/buttons.h"

namespace engine {
class ParticleSystem;
}

namespace Velora::Application::Entities {

using Velora::Packages::Spine::Entities::Spine;

class UpgradeButtonSpine : public Spine {
 public:
  // The skeleton graphic's colour.
  virtual void ChangeColor(Rgba color);
};

// Pays the upgrade with coins. While pressed its face sinks, and a click bounces it; both only while it is
// available.
class UpgradeButton : public StripButton {
 public:
  static constexpr std::string_view foregroundSequenceName = "foreground.changeColor";
  static constexpr const char* spineIdleName = "Idle";

  virtual void MoveForegroundTop(float targetPosition);
  virtual void UpdateButtonInfo(int price, int percentage, std::string_view description);
  virtual void UpdateButton(bool state);
  virtual void UpdateTextsColor(bool state);
  virtual void ActivateSpine();
  virtual void PauseSpines();
  virtual void ResumeAnimations();
  virtual void StopSpines();

  void OnEnable() override;
  void OnPointerExit() override;
  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnPointerClick() override;
  void OnFocusChanged(bool focused) override;

  ShadowText* priceText = nullptr;
  Text* descriptionText = nullptr;
  Node* activeCoin = nullptr;
  Node* unactiveCoin = nullptr;
  Rgba activeDescriptionColor = Rgba::White();
  Rgba unactiveDescriptionColor = Rgba::White();
  UpgradeButtonSpine* spine = nullptr;
  UpgradeButtonSpine* spineLight = nullptr;
};

// Gets the upgrade for watching a video.
class UpgradeRewardButton : public StripButton {
 public:
  static constexpr const char* spineIdleName = "Idle";

  virtual void MoveForegroundTop(float targetPosition);
  virtual void UpdateButtonInfo(int percentage, std::string_view description);
  virtual void ResumeAnimations();
  virtual void ActivateSpine();

  void OnEnable() override;
  void OnPointerExit() override;
  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnPointerClick() override;
  void OnFocusChanged(bool focused) override;

  Text* descriptionText = nullptr;
  UpgradeButtonSpine* spineLight = nullptr;
  UpgradeButtonSpine* spineArrow = nullptr;
};

// The pair of buttons of one upgrade; the upgrades screen drives it.
class UpgradeButtonContainer : public Node {
 public:
  // The video button when the player can afford neither the price nor a gem exchange.
  virtual void ShowNecessaryButtons(int price, int percentage, std::string_view description);
  virtual void UpdateButtonsInfo(int price, int percentage, std::string_view description);
  virtual void ActivateSpine();
  virtual void ActivateParticle();
  virtual void ShakeButton();

  UpgradeButton* upgradeButton = nullptr;
  UpgradeRewardButton* upgradeRewardButton = nullptr;
  engine::ParticleSystem* particle = nullptr;
};

// "{description} {percentage}%".
std::string UpgradeDescription(std::string_view description, int percentage);

}  // namespace Velora::Application::Entities
