/*
 * Gives the game's buttons their press tracking, rest position and refusal shake, and builds the
 * corner, map, social, strip and timer variants on them. The pointer handlers run Button's own
 * handling first and then the ButtonDown, ButtonExit and ButtonUp hooks, so a variant can change
 * the events without touching the tracking. The look of the lockable variants follows
 * SetAvailability; TimerButton calls it by itself once UpdateTime sees the countdown end.
 */
#include "game/ui/widgets/buttons.h"

#include <charconv>
#include <span>
#include <string_view>

#include "engine/ui/graphic.h"
#include "framework/services/develop.h"
#include "framework/services/media.h"
#include "game/flow/events.h"

namespace Velora::Application::Entities {

void ExtendedButton::OnAwake() { ResetDefaultPosition(); }

void ExtendedButton::OnEnable() {
  Button::OnEnable();
  SetPosition(defaultPosition);
}

void ExtendedButton::OnPointerDown() {
  Button::OnPointerDown();
  isOverButton = true;
  ButtonDown();
}

void ExtendedButton::OnPointerExit() {
  Button::OnPointerExit();
  isOverButton = false;
  ButtonExit();
}

// After a slide-off the up event has already been raised.
void ExtendedButton::OnPointerUp() {
  Button::OnPointerUp();
  if (!isOverButton) return;
  isOverButton = false;
  ButtonUp();
}

void ExtendedButton::ButtonDown() { Events::DefaultButtonPointerDown.Call(); }
void ExtendedButton::ButtonExit() { Events::DefaultButtonPointerUp.Call(); }
void ExtendedButton::ButtonUp() { Events::DefaultButtonPointerUp.Call(); }

// The moves add up to nothing, and each shake starts from the rest position, so it never drifts.
void ExtendedButton::Shake() {
  Events::DeniedPurchase.Call();
  // The running shake is stopped before the position is set, or its remaining moves would carry on
  // from the rest position and shift the new shake.
  StopTween(shakeTweenName);
  SetPosition(defaultPosition);
  // Relative to the rest position the button goes to -15, 15, -5 and back to 0, in 0.4 seconds
  // altogether.
  Sequence({MoveBy(0.1f, -15, 0, true).SetEase(Ease::InCubic),
            MoveBy(0.1f, 30, 0, true).SetEase(Ease::InCubic),
            MoveBy(0.1f, -20, 0, true).SetEase(Ease::InCubic),
            MoveBy(0.1f, 5, 0, true).SetEase(Ease::InCubic), Name(shakeTweenName)});
}

void ButtonCorner::Show() {
  SetPositionX(positionStart);
  const float y = GetPositionY();
  const float z = GetPositionZ();
  Sequence({Delay(0.15f), Move(0.5f, positionFinish, y, z).SetEase(Ease::OutBounce)});
}

void ButtonCorner::Hide() {
  // Also cancels a Show that is still in its delay or bouncing, which would otherwise pull the
  // button back in.
  StopTweens();
  const float y = GetPositionY();
  const float z = GetPositionZ();
  Sequence({Move(0.15f, positionStart, y, z).SetEase(Ease::InSine)});
}

bool ButtonMap::IsAvailable() const { return Develop::IsEnabled() || isAvailable; }

// The look follows the argument alone, while IsAvailable also counts developer mode.
void ButtonMap::SetAvailability(bool available) {
  isAvailable = available;
  background->SetColor(available ? backgroundAvailableColor : backgroundUnavailableColor);
  foreground->SetColor(available ? foregroundAvailableColor : foregroundUnavailableColor);
  playText->gameObject().SetActive(available);
  lockImage->gameObject().SetActive(!available);
}

void ButtonSocial::OnPointerClick() {
  switch (network) {
    case SocialNetwork::PublisherFacebook: Media::OpenPublisherFacebook(); break;
    case SocialNetwork::PublisherInstagram: Media::OpenPublisherInstagram(); break;
    case SocialNetwork::VeloraFacebook: Media::OpenFacebook(); break;
    case SocialNetwork::VeloraInstagram: Media::OpenInstagram(); break;
  }
}

void StripButton::OnEnable() {
  ExtendedButton::OnEnable();
  SetScale(1);
}

void StripButton::SetAvailability(bool available) {
  const Colors& colors = available ? activeColors : unactiveColors;
  shadow->SetColor(colors.shadowColor);
  foreground->SetColor(colors.foregroundColor);
  strick->SetColor(colors.strickColor);
  if (highlightSpine) highlightSpine->gameObject().SetActive(available);
  isAvailability = available;
}

void StripButton::ShowButton() {
  if (gameObject().activeSelf()) return;
  Activate();
  // Set after Activate, because OnEnable puts the scale back to 1 and the pop has to start small.
  SetScale(0.1f);
  Sequence({Scale(0.2f, 1).SetEase(Ease::OutSine)});
}

void StripButton::HideButton() { Deactivate(); }

void TimerButton::SetAvailability(bool available) {
  StripButton::SetAvailability(available);
  timerText->gameObject().SetActive(!available);
  activeText->gameObject().SetActive(available);
  // No time is ever shown as -1, so the next countdown value is written even if it equals the last
  // one.
  shownTime = -1;
}

namespace {

// At least two digits, as Times::Decorate writes them, into `buffer`.
std::string_view TwoDigits(int value, std::span<char, 12> buffer) {
  char* start = buffer.data();
  if (value >= 0 && value <= 9) *start++ = '0';
  // to_chars writes no terminating zero, so the length comes from the end pointer. Twelve
  // characters hold any 32-bit int with its sign.
  const char* end = std::to_chars(start, buffer.data() + buffer.size(), value).ptr;
  return {buffer.data(), static_cast<size_t>(end - buffer.data())};
}

}  // namespace

// On the per-frame path: formats into buffers, and only when the number changes.
void TimerButton::UpdateTime(int time) {
  // Once available, the button ignores the time it is given until SetAvailability(false) starts a
  // new countdown.
  if (time <= 0 || isAvailability) {
    SetAvailability(true);
    return;
  }
  if (time == shownTime) return;
  shownTime = time;
  char hours[12], minutes[12], seconds[12];
  // 3725 seconds give 01, 02 and 05. The views point into the local buffers, so they are valid
  // only within this function.
  timerText->SetData(
      {TwoDigits(time / 3600, hours), TwoDigits(time / 60 % 60, minutes), TwoDigits(time % 60, seconds)});
}

void ShadowText::SetText(std::string_view text) {
  Text::SetText(text);
  frontText->SetText(text);
}

void ShadowText::SetFontSize(int size) {
  gameObject().RequireComponent<engine::UIText>().fontSize = size;
  frontText->gameObject().RequireComponent<engine::UIText>().fontSize = size;
}

}  // namespace Velora::Application::Entities
