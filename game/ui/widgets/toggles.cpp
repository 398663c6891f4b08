/*
 * Draws a two-state switch and passes its clicks to the service behind it. Showing the toggle
 * places the knob at once, while a click flips the service, reads its state again and animates to
 * it. The subclasses only connect GetState and OnStateChanged to music, sound, vibration or the
 * develop mode, so no copy of the state is kept here.
 */
#include "game/ui/widgets/toggles.h"

#include "framework/audio/music.h"
#include "framework/audio/sound.h"
#include "framework/services/develop.h"
#include "framework/services/vibration.h"
#include "game/flow/events.h"

namespace Velora::Application::Entities {

namespace {

constexpr float kKnobX = 30;
constexpr float kSlideTime = 0.3f;
constexpr float kSquashTime = 0.15f;

}  // namespace

void ButtonToggle::OnEnable() {
  Button::OnEnable();
  SetState(GetState());
}

void ButtonToggle::OnPointerClick() {
  Button::OnPointerClick();
  ChangeState();
}

void ButtonToggle::SetState(bool state) { state ? SetStateEnabled() : SetStateDisabled(); }

void ButtonToggle::SetStateEnabled() {
  background->SetColor(colorBackgroundEnabled);
  action->SetPosition(kKnobX, 0, 0);
  // An animation cut short may leave the knob squashed, so the scale is set along with the
  // position.
  action->SetScale(1);
}

void ButtonToggle::SetStateDisabled() {
  background->SetColor(colorBackgroundDisabled);
  action->SetPosition(-kKnobX, 0, 0);
  action->SetScale(1);
}

void ButtonToggle::ChangeState() {
  // The flip must come before the read. If the service keeps its old state, the toggle animates to
  // that state and raises the matching event.
  OnStateChanged();
  GetState() ? ChangeStateEnabled() : ChangeStateDisabled();
}

void ButtonToggle::ChangeStateEnabled() {
  Animate(colorBackgroundEnabled, kKnobX);
  Events::ToggleSwitchedOn.Call();
}

void ButtonToggle::ChangeStateDisabled() {
  Animate(colorBackgroundDisabled, -kKnobX);
  Events::ToggleSwitchedOff.Call();
}

// Three sequences, so that the colour, the slide and the squash run together.
void ButtonToggle::Animate(Rgba color, float x) {
  // Stops the slide and squash of an earlier click, which would otherwise pull the knob against
  // the new ones. The squash takes 2 x 0.15 s, as long as the slide.
  action->StopTweens();
  background->Sequence({background->Color(kSlideTime, color)});
  action->Sequence({action->Move(kSlideTime, x, 0, 0).SetEase(Ease::InOutBack)});
  action->Sequence({action->Scale(kSquashTime, 1, 0.6f, 1).SetEase(Ease::OutQuad),
                    action->Scale(kSquashTime, 1, 1, 1).SetEase(Ease::OutQuad)});
}

void ButtonToggle::OnApplicationResumed() { action->SetColor(Rgba::White()); }

bool ButtonToggleMusic::GetState() const { return Music::state() == Music::State::Enabled; }
void ButtonToggleMusic::OnStateChanged() { Music::ToggleState(); }

bool ButtonToggleSound::GetState() const { return Sound::state() == Sound::State::Enabled; }
void ButtonToggleSound::OnStateChanged() { Sound::ToggleState(); }

bool ButtonToggleVibration::GetState() const { return Vibration::state() == Vibration::State::Enabled; }
void ButtonToggleVibration::OnStateChanged() { Vibration::ToggleState(); }

bool ButtonToggleDevelop::GetState() const { return Develop::IsEnabled(); }
void ButtonToggleDevelop::OnStateChanged() { Develop::ToggleState(); }

}  // namespace Velora::Application::Entities
