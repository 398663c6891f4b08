/*
 * Gives haptic feedback by listening to the event bus: Subscribe ties one static handler to each
 * event, and the handler picks a strength and hands it to the local Vibrate. Four handlers first
 * check something else, either the game state or the name of the animation event, and the one for
 * switching vibration off does nothing. The handlers keep no state between calls, so two events
 * raised together ask for two pulses. Nothing is unsubscribed here: the handlers are static
 * functions, so no object can die while the bus still points at it.
 */
#include "game/audio/vibration_manager.h"

#include "framework/core/events.h"
#include "framework/entities/spine.h"
#include "framework/services/vibration.h"
#include "game/flow/events.h"
#include "game/flow/states_manager.h"

namespace Velora::Application::Managers {

using State = StatesManager::State;
using Style = Vibration::Style;

namespace {

// The pulses of all handlers pass through this call, so a change meant for every pulse, such as a
// minimum gap between two, has a single place to go.
void Vibrate(Style style) { Vibration::Vibrate(style); }

}  // namespace

// In this order the handlers hear their events.
void VibrationManager::Subscribe() {
  // These two events belong to the framework's catalogue and are written with Velora::Events; the
  // bare Events in the lines below is the game's own class.
  Velora::Events::VibrationEnabled += &OnVibrationEnabled;
  Velora::Events::VibrationDisabled += &OnVibrationDisabled;
  Events::UpgradeButtonClicked += &OnUpgradeButtonClicked;
  Events::StoreElementClicked += &OnStoreElementClicked;
  Events::BuyBikeButtonClicked += &OnBuyBikeButtonClicked;
  Events::SellBikeButtonClicked += &OnSellBikeButtonClicked;
  Events::CoinToCounterFinish += &OnCoinToCounterFinish;
  Events::GemsToCounterFinish += &OnGemsToCounterFinish;
  Events::CoinCounterIncremented += &OnCoinCounterIncremented;
  Events::GemCounterIncremented += &OnGemCounterIncremented;
  Events::NotificationBounced += &OnNotificationBounced;
  Events::SettingsSensitivityChanged += &OnSettingsSensitivityChanged;
  // The bus speaks of a pointer reaching an end or crossing the centre, the handlers of Min, Max
  // and Medium requests. The pairing is made only in these three lines, and as the signatures are
  // alike the compiler would not notice a swap.
  Events::SensitivityPointerReachedMinimum += &OnSettingsSensitivityMinRequest;
  Events::SensitivityPointerReachedMaximum += &OnSettingsSensitivityMaxRequest;
  Events::SensitivityPointerCenterCrossed += &OnSettingsSensitivityMediumRequest;
  Events::FinishNextButtonClicked += &OnFinishNextButtonClicked;
  Events::FinishRestartButtonClicked += &OnFinishRestartButtonClicked;
  Events::BikeUnlockAnimationSkinShowed += &OnBikeUnlockAnimationSkinShowed;
  Events::BikeUnlockAnimationBlackSkinChanged += &OnOnBikeUnlockAnimationBlackSkinChanged;
  Events::BikeUnlockAnimationEnd += &OnBikeUnlockAnimationEnd;
  Events::OfferPVPState += &OnOfferPVPState;
  Events::OfferPVPClosed += &OnOfferPVPClosed;
  Events::MissionsState += &OnMission;
  Events::MissionNextButtonClicked += &OnMissionNextButtonClicked;
  Events::StoreState += &OnStore;
  Events::MapState += &OnMapState;
  Events::StoreBackButtonClicked += &OnStoreBackButtonClicked;
  Events::LocationBackButtonClicked += &OnLocationBackButtonClicked;
  Events::SettingsState += &OnSettings;
  Events::HideSetting += &OnHideSetting;
  Events::PlayerCoinCollected += &OnPlayerCoinCollected;
  Events::PlayerGemCollected += &OnPlayerGemCollected;
  Events::PlayerGiftBoxCollected += &OnPlayerGiftBoxCollected;
  Events::PlayerCrashed += &OnPlayerCrashed;
  Events::PlayerPushedBot += &OnPlayerPushedBot;
  Events::PlayerCrashedBot += &OnPlayerCrashedBot;
  Events::PlayerFirstWheelLanded += &OnPlayerFirstWheelLanded;
  // Spine raises its events through a catalogue of its own. They differ only by the name they
  // carry, so the choice of which one pulses is left to the handler.
  Packages::Spine::Events::SpineEvent += &OnSpineEvent;
  Events::StorePageScrolled += &OnStorePageScrolled;
  Events::DailyRewardBackButtonClicked += &OnDailyRewardBackButtonClicked;
  Events::DailyRewardState += &OnDailyRewardState;
  // Tied to the change of page, not to DailyRewardPageScrolled, which the catalogue lists as a
  // separate event.
  Events::DailyRewardPageChanged += &OnDailyRewardPageChanged;
  Events::LocationScrollFinished += &OnLocationScrollFinished;
  Events::CloakroomBackButtonClicked += &OnCloakroomBackButtonClicked;
  Events::CloakroomState += &OnCloakroomState;
  Events::CloakroomPageScrolled += &OnCloakroomPageScrolled;
  Events::CloakroomSkinToneButtonClicked += &OnCloakroomSkinToneButtonClicked;
  Events::MenuButtonAnimationBlinked += &OnMenuButtonAnimationBlinked;
}

void VibrationManager::OnVibrationEnabled() { Vibrate(Style::Medium); }

void VibrationManager::OnVibrationDisabled() {
  // Switching vibration off gives no feedback.
}

void VibrationManager::OnUpgradeButtonClicked() { Vibrate(Style::Medium); }

void VibrationManager::OnStoreElementClicked() { Vibrate(Style::Medium); }

void VibrationManager::OnBuyBikeButtonClicked() { Vibrate(Style::Medium); }

void VibrationManager::OnSellBikeButtonClicked() { Vibrate(Style::Medium); }

void VibrationManager::OnCoinToCounterFinish() { Vibrate(Style::Light); }

void VibrationManager::OnGemsToCounterFinish() { Vibrate(Style::Light); }

// Separate from the pulse for CoinToCounterFinish: when both events are raised for one coin, two
// light pulses are asked for.
void VibrationManager::OnCoinCounterIncremented() { Vibrate(Style::Light); }

void VibrationManager::OnGemCounterIncremented() { Vibrate(Style::Light); }

void VibrationManager::OnNotificationBounced() { Vibrate(Style::Medium); }

void VibrationManager::OnSettingsSensitivityChanged() { Vibrate(Style::Light); }

void VibrationManager::OnSettingsSensitivityMinRequest() { Vibrate(Style::Light); }

void VibrationManager::OnSettingsSensitivityMaxRequest() { Vibrate(Style::Light); }

void VibrationManager::OnSettingsSensitivityMediumRequest() {
  // Unlike the two ends of the range, the centre pulses only in Settings or Pause. A crossing
  // reported in any other state, Game for instance, stays silent.
  const State state = StatesManager::currentState();
  if (state == State::Settings || state == State::Pause) Vibrate(Style::Light);
}

void VibrationManager::OnFinishNextButtonClicked() { Vibrate(Style::Medium); }

void VibrationManager::OnFinishRestartButtonClicked() { Vibrate(Style::Medium); }

void VibrationManager::OnBikeUnlockAnimationSkinShowed() { Vibrate(Style::Medium); }

void VibrationManager::OnOnBikeUnlockAnimationBlackSkinChanged() { Vibrate(Style::Medium); }

void VibrationManager::OnBikeUnlockAnimationEnd() { Vibrate(Style::Medium); }

void VibrationManager::OnOfferPVPState() { Vibrate(Style::Medium); }

void VibrationManager::OnOfferPVPClosed() { Vibrate(Style::Medium); }

void VibrationManager::OnMission() {
  // Entering the missions from the menu pulses; coming from any other state does not. The test
  // reads the previous state, so it relies on StatesManager having recorded it before
  // MissionsState is raised.
  if (StatesManager::previousState() == State::Menu) Vibrate(Style::Medium);
}

void VibrationManager::OnMissionNextButtonClicked() { Vibrate(Style::Medium); }

void VibrationManager::OnStore() { Vibrate(Style::Medium); }

void VibrationManager::OnMapState() { Vibrate(Style::Medium); }

void VibrationManager::OnStoreBackButtonClicked() { Vibrate(Style::Medium); }

void VibrationManager::OnLocationBackButtonClicked() { Vibrate(Style::Medium); }

void VibrationManager::OnSettings() { Vibrate(Style::Medium); }

void VibrationManager::OnHideSetting() { Vibrate(Style::Medium); }

void VibrationManager::OnPlayerCoinCollected() { Vibrate(Style::Light); }

// The amount is ignored: a pickup of 5 gems gives one light pulse, the same as a pickup of 1.
void VibrationManager::OnPlayerGemCollected(int /*gems*/) { Vibrate(Style::Light); }

void VibrationManager::OnPlayerGiftBoxCollected() { Vibrate(Style::Light); }

// The one Heavy pulse in the class, which keeps the player's own crash distinct from the Medium
// bumps against bots.
void VibrationManager::OnPlayerCrashed() { Vibrate(Style::Heavy); }

void VibrationManager::OnPlayerPushedBot() { Vibrate(Style::Medium); }

void VibrationManager::OnPlayerCrashedBot() { Vibrate(Style::Medium); }

void VibrationManager::OnPlayerFirstWheelLanded() {
  // A landing reported outside the Game state gives no pulse.
  if (StatesManager::currentState() == State::Game) Vibrate(Style::Medium);
}

void VibrationManager::OnSpineEvent(const std::string& name) {
  // The whole name must match, case included: "taptic" pulses, while "Taptic" or "taptic2" is
  // passed over.
  if (name == tapticEventName) Vibrate(Style::Medium);
}

void VibrationManager::OnStorePageScrolled() { Vibrate(Style::Medium); }

void VibrationManager::OnDailyRewardBackButtonClicked() { Vibrate(Style::Medium); }

void VibrationManager::OnDailyRewardState() { Vibrate(Style::Medium); }

void VibrationManager::OnDailyRewardPageChanged() { Vibrate(Style::Light); }

void VibrationManager::OnLocationScrollFinished() { Vibrate(Style::Medium); }

void VibrationManager::OnCloakroomBackButtonClicked() { Vibrate(Style::Medium); }

void VibrationManager::OnCloakroomState() { Vibrate(Style::Medium); }

void VibrationManager::OnCloakroomPageScrolled() { Vibrate(Style::Medium); }

void VibrationManager::OnCloakroomSkinToneButtonClicked() { Vibrate(Style::Medium); }

void VibrationManager::OnMenuButtonAnimationBlinked() { Vibrate(Style::Light); }

}  // namespace Velora::Application::Managers
