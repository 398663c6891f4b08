#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/progression/bike_data.h"
#include "game/ui/answer_ticket.h"
#include "game/ui/widgets/buttons.h"

namespace engine {
class RawImage;
class RenderTexture;
class Scrollbar;
class Sprite;
}  // namespace engine

namespace Velora::Application::Entities {

// A star of the rating popup. The popup's hint animation makes the stars flash through "Press" events.
class RateStarButton : public ExtendedButton {
 public:
  static constexpr std::string_view pressSpineEventName = "Press";
  static constexpr std::string_view scaleTweenName = "scale";

  bool isActive = false;
  std::shared_ptr<engine::Sprite> activeSprite;
  std::shared_ptr<engine::Sprite> inactiveSprite;

  bool GetActivation() const { return isActive; }
  void SetButtonActivation(bool lit);
  virtual void OnSpineEvent(const std::string& eventName);

  void Subscribe() override;
  void Unsubscribe() override;
  void OnEnable() override;
  void OnPointerDown() override;
};

// The steering sensitivity of the settings: the bar runs from 0 to 1 for multipliers from 0.5 to 1.5, with a
// tick per step for the sound and a snap to the centre.
class SensitivityScrollbar : public Node {
 public:
  enum class DotPosition { Left = 0, Right = 1 };

  engine::Scrollbar* scrollbar = nullptr;
  Node* dot = nullptr;
  Node* outline = nullptr;
  float previousValue = 0;
  float valueDelta = 0;
  DotPosition dotPosition = DotPosition::Left;

  // These three are bound to the bar.
  virtual void OnScrollbarValueChanged(float value);
  virtual void OnPointerDown();
  virtual void OnPointerUp();
  virtual void Reset();

  void OnEnable() override;
  void OnDisable() override;
  void OnFocusChanged(bool focused) override;

 private:
  static int step();
  void CheckDotState(float value);
};

// Shares the results picture and pays gems for it, once, on the share's success or after a second.
class ShareButton : public ExtendedButton {
 public:
  static constexpr int rewardAmount = 20;

  Text* rewardText = nullptr;
  bool isActive = false;

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown() override;

  // Ends when the button is disabled, and at the reward.
  Visit visit;

 private:
  void Reward();
  void Hide();
};

// The bike that the results screen offers for a video, drawn into a texture of its own.
class BikeForAdButton : public ExtendedButton {
 public:
  engine::RawImage* bikeImg = nullptr;
  Managers::BikeData currentBikeData;

  // Also gives the image its texture.
  void OnAwake() override;
  // A new bike, except on the way back from the settings.
  void OnEnable() override;
  void SetBike(const Managers::BikeData& data);
  void SetTexture();

 private:
  std::shared_ptr<engine::RenderTexture> texture;
};

}  // namespace Velora::Application::Entities
