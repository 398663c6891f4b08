/*
 * Drives the menu hub's buttons, each of which turns game state into a badge, a footer or both.
 * UpdateButtonState picks the look by polling the managers, and the daily and missions buttons
 * also switch to the badge on an event while subscribed. For those two, `updateTimer` links the
 * look to OnFrame: it is set along with the footer and cleared when the footer goes, so the
 * countdown is written only while it shows. DailyRewardButton stands apart, with its own colours
 * and a timer written every frame.
 */
#include "game/ui/widgets/menu_buttons.h"

#include <algorithm>
#include <optional>

#include "engine/ui/graphic.h"
#include "framework/entities/spine.h"
#include "framework/services/times.h"
#include "game/flow/events.h"
#include "game/flow/states_manager.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/cells.h"
#include "game/progression/counter_manager.h"
#include "game/progression/daily_reward_manager.h"
#include "game/progression/missions_manager.h"
#include "game/progression/rewards_manager.h"
#include "game/progression/version_manager.h"

namespace Velora::Application::Entities {

using Managers::StatesManager;
using Rewards::RewardsManager;

void MenuAlert::OnEnable() {
  Node::OnEnable();
  AnimateGlow();
}

// Two looping sequences, so that the swell and the fade run together.
void MenuAlert::AnimateGlow() {
  // Each showing starts from full size and full opacity, wherever the last loop left the glow.
  glow->SetScale(1);
  glow->SetFade(1);
  glow->Sequence({glow->Scale(1, 1.7f).SetEase(Ease::OutCubic), glow->Loops()});
  glow->Sequence({glow->Fade(1, 0).SetEase(Ease::OutQuart), glow->Loops()});
}

void MenuButton::OnEnable() {
  ExtendedButton::OnEnable();
  StopTween(pulseSequenceName);
}

void MenuButton::PlayHighlight(std::function<void()> action) {
  highlight->StopAnimations();
  highlight->StartAnimation(0, idleAnimationName, false, std::move(action));
}

void MenuButton::StopHighlight() { highlight->Reset(); }

void MenuButton::ActivateAlert() {
  // A badge already in view is left alone, so repeated state updates do not disturb its glow.
  if (!menuAlert->isActiveAndEnabled()) menuAlert->Activate();
}

void MenuButton::DeactivateAlert() { menuAlert->Deactivate(); }
void MenuButton::ActivateFooter() { footerBackground->Activate(); }
void MenuButton::DeactivateFooter() { footerBackground->Deactivate(); }

void MenuButton::StartButtonPulseAnimation() {
  // A second call replaces the running pulse, so two never pull at the scale together. One pulse
  // takes 0.39 seconds and raises its event at the top of each swell.
  StopTween(pulseSequenceName);
  Sequence({Scale(0.08f, 1.1f), Finish([] { Events::MenuButtonAnimationBlinked.Call(); }), Scale(0.08f, 1),
            Scale(0.08f, 1.1f), Finish([] { Events::MenuButtonAnimationBlinked.Call(); }), Scale(0.15f, 1),
            Name(pulseSequenceName)});
}

void MenuButton::ShowNews() {
  ActivateAlert();
  DeactivateFooter();
  // Without this OnFrame would go on writing the countdown into the hidden footer.
  updateTimer = false;
}

void MenuButton::ShowTime(int hours, int minutes, int seconds) {
  const std::string h = Times::Decorate(hours);
  const std::string m = Times::Decorate(minutes);
  const std::string s = Times::Decorate(seconds);
  footerText->SetData({h, m, s});
}

bool DailyMenuButton::IsNotificationAvailable() const {
  // Both must hold: a waiting reward outside the menu state leaves UpdateButtonState on the
  // countdown.
  return RewardsManager::currentState() == RewardsManager::State::Available &&
         StatesManager::currentState() == StatesManager::State::Menu;
}

void DailyMenuButton::UpdateButtonState() {
  if (IsNotificationAvailable()) {
    ShowNews();
    return;
  }
  DeactivateAlert();
  ActivateFooter();
  updateTimer = true;
}

void DailyMenuButton::Subscribe() {
  MenuButton::Subscribe();
  // The event takes the button from countdown to badge at once, without waiting for an
  // UpdateButtonState call.
  Rewards::Events::RewardStateAvailable += Bind<&DailyMenuButton::ShowNews>(this);
}

void DailyMenuButton::Unsubscribe() {
  MenuButton::Unsubscribe();
  Rewards::Events::RewardStateAvailable -= Bind<&DailyMenuButton::ShowNews>(this);
}

void DailyMenuButton::OnEnable() {
  MenuButton::OnEnable();
  StopTween(dailyRewardSequenceName);
  // The pulse and the daily sequence have been stopped by now, possibly in mid-swell, so the scale
  // is restored by hand.
  SetScale(1);
}

void DailyMenuButton::OnFrame() {
  if (!updateTimer) return;
  // Read once, so that hours, minutes and seconds all come from the same moment.
  const int next = RewardsManager::GetNextStepTime();
  ShowTime(Times::HoursLeft(next), Times::MinutesLeft(next), Times::SecondsLeft(next));
}

bool MissionsMenuButton::IsNotificationAvailable() const {
  return Managers::MissionsManager::IsAnyMissionActive() &&
         Managers::MissionsManager::isNewMissionsAvailable();
}

// Three looks: active missions not yet seen show the badge, active ones already seen show neither
// badge nor footer, and no active mission shows the countdown.
void MissionsMenuButton::UpdateButtonState() {
  if (Managers::MissionsManager::IsAnyMissionActive()) {
    DeactivateFooter();
    updateTimer = false;
    Managers::MissionsManager::isNewMissionsAvailable() ? ActivateAlert() : DeactivateAlert();
    return;
  }
  DeactivateAlert();
  ActivateFooter();
  updateTimer = true;
}

void MissionsMenuButton::Subscribe() {
  MenuButton::Subscribe();
  Events::MissionsReset += Bind<&MissionsMenuButton::ShowNews>(this);
}

void MissionsMenuButton::Unsubscribe() {
  MenuButton::Unsubscribe();
  Events::MissionsReset -= Bind<&MissionsMenuButton::ShowNews>(this);
}

void MissionsMenuButton::OnFrame() {
  if (!updateTimer) return;
  const int t = Managers::MissionsManager::GetRemainingTime();
  // 7384 seconds give 2 hours, 123 - 120 = 3 minutes and 4 seconds.
  ShowTime(t / 3600, t / 60 - t / 3600 * 60, t % 60);
}

// Compares the gems with the lowest price among purchasable cells. With cells at 300 and 500, 300
// gems are enough for the badge and 299 are not.
bool GarageMenuButton::IsNotificationAvailable() const {
  std::optional<int> cheapest;
  for (const BikeCell& cell : Managers::BikesManager::GetBikeCells()) {
    if (!cell.IsPurchasable()) continue;
    const int price = Managers::BikesManager::GetUnlockCellPrice(cell.index);
    cheapest = cheapest ? std::min(*cheapest, price) : price;
  }
  return cheapest && *cheapest <= Managers::CounterManager::values().gems;
}

void GarageMenuButton::UpdateButtonState() {
  const bool available = IsNotificationAvailable();
  available ? ActivateAlert() : DeactivateAlert();
  // Here the footer accompanies the badge instead of replacing it, and no countdown runs in it.
  available ? ActivateFooter() : DeactivateFooter();
}

bool MapsMenuButton::IsNotificationAvailable() const {
  return Managers::VersionManager::isNewLocationsAdded();
}

void MapsMenuButton::UpdateButtonState() {
  const bool available = IsNotificationAvailable();
  available ? ActivateAlert() : DeactivateAlert();
  available ? ActivateFooter() : DeactivateFooter();
}

void DailyRewardButton::SetAvailability(bool state) {
  if (!state) {
    MakeUnavailable();
    return;
  }
  MakeAvailable();
  // The day is refreshed only on this path; calling MakeAvailable directly leaves the old text.
  UpdateTakeText();
}

void DailyRewardButton::MakeAvailable() {
  isAvailable = true;
  backImage->color = availableColor.backColor;
  mainImage->color = availableColor.mainColor;
  takeText->Activate();
  timerText->Deactivate();
}

void DailyRewardButton::MakeUnavailable() {
  isAvailable = false;
  backImage->color = unavailableColor.backColor;
  mainImage->color = unavailableColor.mainColor;
  takeText->Deactivate();
  timerText->Activate();
}

void DailyRewardButton::UpdateTakeText() {
  // The index counts from 0, so 1 is added: index 2 with a shift of 7 gives "TAKE 10 DAY".
  const int day = RewardsManager::currentIndex() + Managers::DailyRewardManager::GetDaysShift() + 1;
  takeText->SetText("TAKE " + std::to_string(day) + " DAY");
}

void DailyRewardButton::UpdateTimer() {
  const int next = RewardsManager::GetNextStepTime();
  time = Times::Decorate(Times::HoursLeft(next));
  time += ':';
  time += Times::Decorate(Times::MinutesLeft(next));
  time += ':';
  time += Times::Decorate(Times::SecondsLeft(next));
  timerText->SetText(time);
}

void DailyRewardButton::OnFrame() {
  ExtendedButton::OnFrame();
  // Runs even while the timer is hidden, so the text is already current when MakeUnavailable
  // reveals it.
  UpdateTimer();
}

}  // namespace Velora::Application::Entities
