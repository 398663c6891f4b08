/*
 * Declares a static listener with no public methods: other code raises events and never calls a
 * handler directly. Setup runs from StaticInit into Subscribe, and from then on control arrives
 * only through the bus.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/core/static_class.h"

namespace Velora::Application::Managers {

// Turns bus events into short vibrations: Light for small frequent ticks, Medium for taps, screen entries and
// bumps, Heavy for the player's crash. The Vibration facade decides whether anything is felt.
class VibrationManager : public StaticClass<VibrationManager> {
 public:
  // The skeletal animation event that asks for a pulse.
  static constexpr std::string_view tapticEventName = "taptic";

 private:
  // StaticClass here names the base, StaticClass<VibrationManager>. The friendship lets it reach
  // the private StaticInit.
  friend StaticClass;
  static void StaticInit() { Subscribe(); }
  static void Subscribe();

  // The handlers can stay private because Subscribe, a member, takes their addresses, and the bus
  // then calls them through those pointers. A new handler needs its declaration here, its body,
  // and a line in Subscribe; without that line it compiles but is never called.
  static void OnVibrationEnabled();
  static void OnVibrationDisabled();
  static void OnUpgradeButtonClicked();
  static void OnStoreElementClicked();
  static void OnBuyBikeButtonClicked();
  static void OnSellBikeButtonClicked();
  static void OnCoinToCounterFinish();
  static void OnGemsToCounterFinish();
  static void OnCoinCounterIncremented();
  static void OnGemCounterIncremented();
  static void OnNotificationBounced();
  static void OnSettingsSensitivityChanged();
  static void OnSettingsSensitivityMinRequest();
  static void OnSettingsSensitivityMaxRequest();
  static void OnSettingsSensitivityMediumRequest();
  static void OnFinishNextButtonClicked();
  static void OnFinishRestartButtonClicked();
  static void OnBikeUnlockAnimationSkinShowed();
  static void OnOnBikeUnlockAnimationBlackSkinChanged();
  static void OnBikeUnlockAnimationEnd();
  static void OnOfferPVPState();
  static void OnOfferPVPClosed();
  static void OnMission();
  static void OnMissionNextButtonClicked();
  static void OnStore();
  static void OnMapState();
  static void OnStoreBackButtonClicked();
  static void OnLocationBackButtonClicked();
  static void OnSettings();
  static void OnHideSetting();
  static void OnPlayerCoinCollected();
  // The parameter is there because the event carries an int; a handler takes the values its
  // event's row in the catalogue lists.
  static void OnPlayerGemCollected(int);
  static void OnPlayerGiftBoxCollected();
  static void OnPlayerCrashed();
  static void OnPlayerPushedBot();
  static void OnPlayerCrashedBot();
  static void OnPlayerFirstWheelLanded();
  static void OnSpineEvent(const std::string& name);
  static void OnStorePageScrolled();
  static void OnDailyRewardBackButtonClicked();
  static void OnDailyRewardState();
  static void OnDailyRewardPageChanged();
  static void OnLocationScrollFinished();
  static void OnCloakroomBackButtonClicked();
  static void OnCloakroomState();
  static void OnCloakroomPageScrolled();
  static void OnCloakroomSkinToneButtonClicked();
  static void OnMenuButtonAnimationBlinked();
};

}  // namespace Velora::Application::Managers
