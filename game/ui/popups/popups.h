#pragma once

#include <array>
#include <string_view>

#include "engine/core/routine.h"
#include "game/flow/states_manager.h"
#include "game/ui/screens/popup.h"
#include "game/ui/widgets/buttons.h"

namespace Velora::Packages::Spine::Entities {
class Spine;
}
namespace Velora::Application::Entities {
class RateStarButton;
}

namespace Velora::Application::Popups {

using Entities::ExtendedButton;
using Entities::StripButton;
using Velora::Entities::Button;
using Velora::Entities::Text;

// The race's pause: go on or start again from the menu. Its hide takes no time and its restart waits on the
// wall clock, as the pause holds every tween still.
class Pause : public Popup {
 public:
  static constexpr float restartHideDelay = 0.25f;

  Button* restartButton = nullptr;
  Button* continueButton = nullptr;
  Node* vibrationToggle = nullptr;

  void Subscribe() override;
  void Unsubscribe() override;
  void OnStartShowing() override;

  virtual void OnPauseState() { Show(); }
  virtual void OnStateChanged();
  virtual void OnRestartButtonClicked();
  virtual void OnContinueButtonClicked();

 private:
  engine::Routine RestartAfterDelay();

  bool restarting = false;
};

// The switches and the steering sensitivity, the privacy settings and the leaderboards.
class Settings : public Popup {
 public:
  static constexpr float panelHeight = 1200;
  static constexpr float privacyRowHeight = 100;

  Button* privacyButton = nullptr;
  ExtendedButton* leaderBoardsButton = nullptr;
  Node* vibrationToggle = nullptr;
  Node* developToggle = nullptr;

  void Subscribe() override;
  void Unsubscribe() override;
  void OnStartShowing() override;
  void OnFinishShowing() override;

  virtual void OnSettingsState() { Show(); }
  virtual void OnBackButtonClicked();
  virtual void OnPrivacyButtonClicked();
  virtual void OnLeaderboardsButtonClicked();

 private:
  void OnStateChanged();
};

// Five stars and a rate button; more than three stars open the store page.
class RateUs : public Popup {
 public:
  static constexpr std::string_view pressAnimationName = "Idle";
  static constexpr float screenCloseDelay = 4.0f;

  Node* counter = nullptr;  // the countdown ring
  Button* closeButton = nullptr;
  StripButton* rateButton = nullptr;
  Packages::Spine::Entities::Spine* spine = nullptr;
  std::array<Entities::RateStarButton*, 5> starsButtons{};
  int starsCount = 0;

  void Subscribe() override;
  void Unsubscribe() override;
  // Its own pop-in, not the base's.
  void OnStartShowing() override;
  void OnFinishShowing() override;
  void OnFinishHiding() override;

  virtual void OnRateState() { Show(); }
  virtual void OnBackButtonClicked();
  virtual void OnRateUsButtonClicked();
  // Star `index`, 1 to 5 from the left, lights that many.
  virtual void OnStarsButtonClicked(int index);

 private:
  void OnStateChanged();
};

// Gems or a video for coins, when an upgrade is too dear.
class Exchange : public Popup {
 public:
  static constexpr std::string_view videoPlacement = "incentivized_exchange";
  static constexpr float hideDelay = 0.8f;

  ExtendedButton* purchaseButton = nullptr;
  ExtendedButton* adButton = nullptr;
  Text* gemsText = nullptr;
  Text* coinsPanelText = nullptr;
  Text* coinsButtonText = nullptr;
  Node* coinsIcon = nullptr;
  int gemsToExchange = 0;
  int resultCoins = 0;

  void Subscribe() override;
  void Unsubscribe() override;

  virtual void OnExchangeScreenRequest(int missing);
  virtual void OnExchangeState() { Show(); }
  // Refused, with a shake, while the player holds fewer gems than the price.
  virtual void OnExchangeButtonClicked();
  virtual void OnAdButtonClicked();
  virtual void OnBackButtonClicked();
  virtual void MakePurchase(bool removeGems);

  // The coins that `steps` steps of the settings buy.
  static int OfferedCoins(int steps);
  // A step count from the settings' range; a range that is empty gives its lower end.
  static int DrawSteps();

 private:
  void OnStateChanged();
  void OnAdAnswer(bool rewarded);
};

// Gems for a video. It changes no state.
class GemsForAd : public Popup {
 public:
  static constexpr std::string_view videoPlacement = "incentivized_gems";
  static constexpr float hideDelay = 0.75f;

  Node* gemsIcon = nullptr;
  ExtendedButton* adButton = nullptr;
  Text* gemsText = nullptr;  // one integer

  static int gemsForAdCount();

  void Subscribe() override;
  void Unsubscribe() override;
  void OnStartShowing() override;

  virtual void OnShowRequest() { Show(); }
  virtual void OnAdButtonClicked();
  virtual void OnBackButtonClicked() { Hide(); }
  virtual void MakePurchase();

 private:
  void OnAdAnswer(bool rewarded);
};

// The menu's bonus race: an empty popup for now, with a way back.
class BonusRace : public Popup {
 public:
  void Subscribe() override;
  void Unsubscribe() override;

  virtual void OnBonusRacePopupState() { Show(); }
  virtual void OnBackButtonClicked();

 private:
  void OnStateChanged();
};

}  // namespace Velora::Application::Popups
