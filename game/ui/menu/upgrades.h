/*
 * Declares the upgrades panel, which offers each upgrade for coins or for a video. Public handlers
 * react to events and button clicks, and the private part carries out purchases and remembers
 * pending video requests by slot.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "game/ui/screens/screen.h"

namespace Velora::Application::Entities {
class UpgradeButtonContainer;
}

namespace Velora::Application::Screens {

// The panel of the two upgrades under the menu. It slides up from below while the menu is shown.
class Upgrades : public Screen {
 public:
  static constexpr float slideDistance = 500;
  static constexpr float overshoot = 20;
  static constexpr float spineInterval = 3;
  static constexpr std::string_view spineSequenceName = "upgrades.spines";
  static constexpr const char* videoPlacement = "incentivized_upgrade";

  Node* background = nullptr;  // the sliding panel
  float delay = 0;             // before the slide
  Entities::UpgradeButtonContainer* coinContainer = nullptr;
  Entities::UpgradeButtonContainer* flipContainer = nullptr;
  // The resting y while shown. yFinishPosition is the hidden y below it, so showing moves from
  // finish to start.
  float yStartPosition = 0;
  float yFinishPosition = 0;
  // Shuffled in place at each showing, so an index does not identify an upgrade. Null entries are
  // tolerated.
  std::vector<Entities::UpgradeButtonContainer*> buttonsContainers;

  void OnAwake() override;
  void Subscribe() override;
  void Unsubscribe() override;
  void OnStartShowing() override;
  void OnStartHiding() override;

  virtual void ActivateRandomSpine();
  virtual void OnStateChanged();
  virtual void OnCoinsChanged(int currency, bool silently);
  virtual void OnGemsChanged(int gems, bool silently);
  virtual void OnUpgradeCoinButtonClicked();
  virtual void OnUpgradeFlipButtonClicked();
  virtual void OnUpgradeRewardFlipButtonClicked();
  virtual void OnUpgradeRewardCoinButtonClicked();
  virtual void TryShowAd(Entities::UpgradeButtonContainer& container, void (*upgrade)());
  virtual void AnimateShow();
  virtual void AnimateHide();
  void ShowNecessaryButtons();

 private:
  void PrepareSpines();
  // The price is passed by value, so it stays the one read at the click.
  void Buy(Entities::UpgradeButtonContainer& container, int price, void (*upgrade)());
  void OnAdAnswer(uint8_t slot, bool rewarded);

  // What each reward button asked for, coin first, then flip.
  struct AdRequest {
    Entities::UpgradeButtonContainer* container = nullptr;
    void (*upgrade)() = nullptr;
  };
  std::array<AdRequest, 2> adRequests;

  // Index of the next container to animate, kept below the container count by a modulo.
  int spineCounter = 0;
};

}  // namespace Velora::Application::Screens
