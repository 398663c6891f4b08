#pragma once

#include <memory>
#include <string_view>

#include "game/ui/results/finish.h"
#include "game/ui/screens/popup.h"

namespace engine {
class Camera;
class RawImage;
class RenderTexture;
}  // namespace engine

namespace Velora::Application::Entities {
class ButtonCorner;
class CharacterPreview;
class TimerButton;
}  // namespace Velora::Application::Entities

namespace Velora::Application::Screens {

// The result of a duel: it pays the race's currency, then grants duel tokens, once more for a video.
class FinishPVP : public FinishBase {
 public:
  static constexpr std::string_view doublePlacement = "incentivized_pvp_double";

  ExtendedButton* collectButton = nullptr;
  ExtendedButton* doubleCollectButton = nullptr;
  Node* titleParent = nullptr;
  Velora::Entities::Text* tryAgainText = nullptr;
  Velora::Entities::Text* youWonText = nullptr;
  Node* tokenParent = nullptr;
  Node* tokenMesh = nullptr;
  Node* tokenGlow = nullptr;
  Node* rewardParent = nullptr;
  Node* tokenTextsParent = nullptr;
  Velora::Entities::Text* tokensLeftText = nullptr;  // one integer
  Node* gemImage = nullptr;

  void Subscribe() override;
  void Unsubscribe() override;
  void OnStartShowing() override;

  virtual void OnFinishState();
  virtual void ShowTokenUI();
  virtual void OnCollectButtonClicked();
  virtual void OnDoubleCollectButtonClicked();

 private:
  void LeaveToOffer();
  void OnDoubleCollectAnswer(bool rewarded);
  void RotateToken();
};

}  // namespace Velora::Application::Screens

namespace Velora::Application::Popups {

// The duel offer: the tokens towards the next reward bike, the play button with its cool-down, and the
// video that skips the wait.
class PVP : public Popup {
 public:
  static constexpr int previewWidth = 550;
  static constexpr int previewHeight = 600;
  static constexpr std::string_view skipPlacement = "incentivized_pvp";

  Velora::Entities::Text* progressText = nullptr;  // tokens collected, tokens needed
  Node* progressFill = nullptr;
  engine::RawImage* previewImg = nullptr;
  engine::Camera* previewCamera = nullptr;
  Entities::ButtonCorner* backButton = nullptr;
  Entities::TimerButton* playButton = nullptr;
  Entities::ExtendedButton* skipTimerButton = nullptr;
  Velora::Entities::Text* immortalText = nullptr;
  Entities::CharacterPreview* characterPreview = nullptr;
  int lastShownTokens = 0;  // what the bar showed last
  std::shared_ptr<engine::RenderTexture> renderTexture;

  void OnAwake() override;
  void Subscribe() override;
  void Unsubscribe() override;
  void OnStartShowing() override;
  void OnFrame() override;

  virtual void OnApplicationStarted();
  virtual void OnOfferPVPState() { Show(); }
  virtual void OnDuelBikeReceived() { lastShownTokens = 0; }
  virtual void OnDuelTimerFinished();
  virtual void OnPlayButtonClicked();
  virtual void OnSkipTimerButtonClicked();
  virtual void OnBackButtonClicked();
  // Animates the bar only over the tokens gained since it was last shown.
  virtual void UpdateProgress();

 private:
  void ShowProgress(float tokens);
  void OnSkipTimerAnswer(bool rewarded);
};

}  // namespace Velora::Application::Popups
