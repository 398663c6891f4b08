/*
 * Runs the two ways to buy an upgrade, with coins or by watching a video, and the container that
 * picks which button to show. The container compares the player's coins and gems with the price,
 * shows one button, hides the other and then refreshes both. Press, release and bounce are shared
 * templates, which reach the face of the button through its own MoveForegroundTop. The coin button
 * responds according to its availability, while the video button always responds.
 */
#include "game/ui/widgets/upgrade_buttons.h"

#include "engine/anim/skeletal.h"
#include "engine/render/particles.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/format_manager.h"

namespace Velora::Application::Entities {

using Managers::CounterManager;
using Managers::FormatManager;

namespace {

// Release and bounce run under this name, so that the next gesture can stop them before it starts
// its own scale tween.
constexpr std::string_view kScaleSequence = "button.scale";
// An offset of the face's upper edge: -15 lowers it and 0 is the resting place.
constexpr float kSunkenTop = -15;

// Moves the edge at once, for a button that is just being shown; MoveTop does the same over 0.1 s.
// The x offset is kept as it was.
void SetForegroundTop(StripButton& button, float top) {
  auto& rect = button.foreground->gameObject().RequireComponent<engine::RectTransform>();
  rect.SetOffsetMax({rect.offsetMax().x, top});
}

void MoveTop(StripButton& button, float top) {
  Node& face = *button.foreground;
  face.Sequence({face.OffsetMaxY(0.1f, top)});
}

// The press feel that both buttons of an upgrade share. `responds` is false for a coin button that cannot be
// bought: it neither sinks nor bounces.
template <class Strip>
void AnimateUnHold(Strip& button) {
  button.StopTween(kScaleSequence);
  button.Sequence({button.Scale(0.1f, 1).SetEase(Ease::InOutQuad), button.Name(kScaleSequence)});
  button.MoveForegroundTop(0);
}

template <class Strip>
void Press(Strip& button, bool responds) {
  button.StopTween(kScaleSequence);
  // The shrink to 0.9 happens for a refused press too; only the sinking of the face depends on
  // `responds`.
  button.Sequence({button.Scale(0.1f, 0.9f).SetEase(Ease::InOutQuad)});
  if (responds) button.MoveForegroundTop(kSunkenTop);
}

template <class Strip>
void Bounce(Strip& button, bool responds) {
  // A refused click still has to go back to full scale, so it ends as a plain release. The bounce
  // itself does not move the face, which OnPointerUp raises.
  if (!responds) return AnimateUnHold(button);
  button.StopTween(kScaleSequence);
  button.Sequence({button.Scale(0.2f, 1.1f).SetEase(Ease::OutQuad),
                   button.Scale(0.3f, 1).SetEase(Ease::InOutQuad), button.Name(kScaleSequence)});
}

void Replay(Spine* spine, const char* name) {
  // Reset first, so the animation does not start from the pose in which the last one stopped.
  spine->Reset();
  spine->StartAnimation(0, name, false);
}

void Stop(Spine* spine) {
  spine->StopAnimations();
  spine->Reset();
}

}  // namespace

std::string UpgradeDescription(std::string_view description, int percentage) {
  return std::string(description) + " " + FormatManager::FormatNumberForButtons(percentage) + "%";
}

void UpgradeButtonSpine::ChangeColor(Rgba color) {
  if (skeletonGraphic) skeletonGraphic->color = color;
}

void UpgradeButton::OnEnable() {
  StripButton::OnEnable();
  SetScale(1);
  // A button hidden in the middle of a press would otherwise come back shrunken or sunken.
  SetForegroundTop(*this, 0);
}

void UpgradeButton::OnPointerDown() {
  StripButton::OnPointerDown();
  Press(*this, isAvailability);
}

void UpgradeButton::OnPointerUp() {
  AnimateUnHold(*this);
  StripButton::OnPointerUp();
}

void UpgradeButton::OnPointerExit() {
  // The pointer can slide off while it is held down, so leaving has to undo the press just as a
  // release does.
  AnimateUnHold(*this);
  StripButton::OnPointerExit();
}

void UpgradeButton::OnPointerClick() {
  Bounce(*this, isAvailability);
  StripButton::OnPointerClick();
}

void UpgradeButton::OnFocusChanged(bool focused) {
  StripButton::OnFocusChanged(focused);
  // The rest runs on the loss of focus only. It ends a press whose release may never arrive and
  // applies the availability again.
  if (focused) return;
  SetScale(1);
  AnimateUnHold(*this);
  UpdateButton(isAvailability);
  if (isAvailability) {
    ResumeAnimations();
  } else {
    StopSpines();
  }
}

void UpgradeButton::MoveForegroundTop(float targetPosition) { MoveTop(*this, targetPosition); }

void UpgradeButton::UpdateButtonInfo(int price, int percentage, std::string_view description) {
  // A price of 0 reads as "FREE", and the check below then passes even for a player with 0 coins.
  priceText->SetText(price == 0 ? "FREE" : FormatManager::FormatNumberForButtons(price));
  // The view points into a temporary string that lives until the end of this statement, so it is
  // valid only during the call.
  descriptionText->SetData({std::string_view(UpgradeDescription(description, percentage))});
  UpdateButton(CounterManager::values().coins >= price);
}

void UpgradeButton::UpdateButton(bool state) {
  SetAvailability(state);
  UpdateTextsColor(state);
}

void UpgradeButton::UpdateTextsColor(bool state) {
  descriptionText->SetColor(state ? activeDescriptionColor : unactiveDescriptionColor);
}

void UpgradeButton::ActivateSpine() {
  // The light plays in either state; the main animation is kept for a button that can be bought.
  if (isAvailability) Replay(spine, spineIdleName);
  Replay(spineLight, spineIdleName);
}

void UpgradeButton::PauseSpines() {
  spine->PauseAnimations();
  spineLight->PauseAnimations();
}

void UpgradeButton::ResumeAnimations() {
  spine->ResumeAnimations();
  spineLight->ResumeAnimations();
}

void UpgradeButton::StopSpines() {
  Stop(spine);
  Stop(spineLight);
}

void UpgradeRewardButton::OnEnable() {
  StripButton::OnEnable();
  SetScale(1);
  SetForegroundTop(*this, 0);
}

void UpgradeRewardButton::OnPointerDown() {
  StripButton::OnPointerDown();
  // This button costs no coins, so its press and its click are never refused.
  Press(*this, true);
}

void UpgradeRewardButton::OnPointerUp() {
  AnimateUnHold(*this);
  StripButton::OnPointerUp();
}

void UpgradeRewardButton::OnPointerExit() {
  AnimateUnHold(*this);
  StripButton::OnPointerExit();
}

void UpgradeRewardButton::OnPointerClick() {
  Bounce(*this, true);
  StripButton::OnPointerClick();
}

void UpgradeRewardButton::OnFocusChanged(bool focused) {
  StripButton::OnFocusChanged(focused);
  if (focused) return;
  SetScale(1);
  AnimateUnHold(*this);
  ResumeAnimations();
}

void UpgradeRewardButton::MoveForegroundTop(float targetPosition) { MoveTop(*this, targetPosition); }

void UpgradeRewardButton::UpdateButtonInfo(int percentage, std::string_view description) {
  descriptionText->SetData({std::string_view(UpgradeDescription(description, percentage))});
}

void UpgradeRewardButton::ResumeAnimations() {
  spineLight->ResumeAnimations();
  spineArrow->ResumeAnimations();
}

void UpgradeRewardButton::ActivateSpine() {
  Replay(spineLight, spineIdleName);
  Replay(spineArrow, spineIdleName);
}

void UpgradeButtonContainer::ShowNecessaryButtons(int price, int percentage, std::string_view description) {
  const auto& values = CounterManager::values();
  const int exchange = Managers::SettingsManager::settings().minimumGemsQuantityForExchange;
  // Both must fall short for the video to be offered. With a price of 100, 50 coins and a minimum
  // of 10 gems, 9 gems give the video button and 10 give the coin button. That coin button is then
  // marked unavailable, because UpdateButtonInfo looks at the coins alone.
  if (values.coins < price && values.gems < exchange) {
    upgradeRewardButton->ShowButton();
    upgradeButton->HideButton();
  } else {
    upgradeButton->ShowButton();
    upgradeRewardButton->HideButton();
  }
  // Fills in the hidden button as well, so its texts match the same price and percentage.
  UpdateButtonsInfo(price, percentage, description);
}

void UpgradeButtonContainer::UpdateButtonsInfo(int price, int percentage, std::string_view description) {
  upgradeButton->UpdateButtonInfo(price, percentage, description);
  upgradeRewardButton->UpdateButtonInfo(percentage, description);
}

void UpgradeButtonContainer::ActivateSpine() {
  if (upgradeButton->gameObject().activeSelf()) upgradeButton->ActivateSpine();
  if (upgradeRewardButton->gameObject().activeSelf()) upgradeRewardButton->ActivateSpine();
}

// Besides playing the effect it announces the purchase, so call it once for each upgrade bought
// and not for decoration.
void UpgradeButtonContainer::ActivateParticle() {
  particle->Play();
  Events::UpgradeBought.Call();
}

void UpgradeButtonContainer::ShakeButton() {
  if (upgradeButton->gameObject().activeSelf()) upgradeButton->Shake();
  if (upgradeRewardButton->gameObject().activeSelf()) upgradeRewardButton->Shake();
}

}  // namespace Velora::Application::Entities
