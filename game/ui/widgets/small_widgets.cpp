/*
 * Gives four small controls their behaviour: a star that lights or flashes, a sensitivity bar, a
 * share button that pays gems and a preview of a random bike. OnEnable prepares what each of them
 * shows. The bar reads the player's sensitivity when it is enabled, reports movement through
 * events and writes the value back when it is disabled. The share button lets two answers compete
 * for one reward, and its visit decides that only the first counts.
 */
#include "game/ui/widgets/small_widgets.h"

#include <cmath>

#include "engine/render/texture.h"
#include "engine/ui/scroll.h"
#include "framework/core/director.h"
#include "framework/entities/spine.h"
#include "framework/services/share.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/flow/states_manager.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/model_images_manager.h"
#include "game/race/player_manager.h"

namespace Velora::Application::Entities {

using Directors::Director;
using Managers::CounterManager;

namespace {

constexpr float kFlashTime = 0.15f;
// Turns a bar value into a sensitivity and back: a sensitivity of 1.2 stands at 0.7 on the bar,
// and the bar's centre means 1.
constexpr float kSensitivityOffset = 0.5f;
constexpr float kCentre = 0.5f;
constexpr float kSnapMargin = 0.05f;
constexpr float kFeedbackTime = 0.1f;
constexpr int kPreviewSize = 512;

}  // namespace

void RateStarButton::SetButtonActivation(bool lit) {
  isActive = lit;
  SetSprite(lit ? activeSprite : inactiveSprite);
}

// A flash: what the button shows changes, its own sprite does not.
void RateStarButton::OnSpineEvent(const std::string& eventName) {
  if (eventName != pressSpineEventName) return;
  Node::SetSprite(activeSprite);
  Sequence({Delay(kFlashTime, [this] { Node::SetSprite(inactiveSprite); })});
}

void RateStarButton::Subscribe() {
  ExtendedButton::Subscribe();
  Packages::Spine::Events::SpineEvent += Bind<&RateStarButton::OnSpineEvent>(this);
}

void RateStarButton::Unsubscribe() {
  ExtendedButton::Unsubscribe();
  Packages::Spine::Events::SpineEvent -= Bind<&RateStarButton::OnSpineEvent>(this);
}

void RateStarButton::OnEnable() {
  ExtendedButton::OnEnable();
  SetScale(1);
  SetButtonActivation(false);
}

void RateStarButton::OnPointerDown() {
  ExtendedButton::OnPointerDown();
  // Also cuts a running flash, whose delayed step would otherwise put the inactive sprite back
  // after the press.
  StopTweens();
}

int SensitivityScrollbar::step() { return Managers::SettingsManager::sound().scrollbarSteps; }

void SensitivityScrollbar::OnEnable() {
  Node::OnEnable();
  dot->SetScale(1);
  outline->SetScale(1);
  if (!Director::IsApplicationStarted()) return;
  const float value = Managers::PlayerManager::sensitivity() - kSensitivityOffset;
  // Set without a notification, because loading the stored value is not a move by the player and
  // must not sound like one.
  scrollbar->SetValueWithoutNotify(value);
  previousValue = scrollbar->value();
  CheckDotState(previousValue);
}

void SensitivityScrollbar::OnDisable() {
  Node::OnDisable();
  // The sensitivity is stored here, not during the drag, so other code sees the new value only
  // once the bar is hidden.
  if (Director::IsApplicationStarted()) {
    Managers::PlayerManager::SetSensitivity(scrollbar->value() + kSensitivityOffset);
  }
}

void SensitivityScrollbar::OnScrollbarValueChanged(float value) {
  valueDelta = std::abs(value - previousValue);
  // previousValue moves only when a tick is raised, so slow drags add up. With 10 steps the
  // threshold is 0.1: going from 0.3 to 0.36 is silent, and going on to 0.42 raises one tick,
  // since 0.12 is measured from 0.3.
  if (valueDelta > 1.0f / static_cast<float>(step())) {
    Events::SensitivityScrollbarValueChanged.Call(value);
    previousValue = value;
  }
  if (value == 1) Events::SensitivityPointerReachedMaximum.Call();
  if (value == 0) Events::SensitivityPointerReachedMinimum.Call();
  CheckDotState(value);
}

// Raises the event only when the dot changes sides. The exact centre belongs to the left, so a
// snap from 0.53 to 0.5 counts as a crossing and a snap from 0.47 does not.
void SensitivityScrollbar::CheckDotState(float value) {
  if (dotPosition == DotPosition::Right && value <= kCentre) {
    Events::SensitivityPointerCenterCrossed.Call();
    dotPosition = DotPosition::Left;
  } else if (dotPosition == DotPosition::Left && value > kCentre) {
    dotPosition = DotPosition::Right;
    Events::SensitivityPointerCenterCrossed.Call();
  }
}

void SensitivityScrollbar::OnPointerDown() {
  dot->StopTweens();
  outline->StopTweens();
  dot->Sequence({dot->Scale(kFeedbackTime, 1.4f).SetEase(Ease::InOutSine)});
  outline->Sequence({outline->Scale(kFeedbackTime, 1.65f).SetEase(Ease::InOutSine)});
}

void SensitivityScrollbar::OnPointerUp() {
  const float value = scrollbar->value();
  // Both bounds are exclusive: a release at 0.52 slides to 0.5, one at 0.56 stays where it is.
  if (value > kCentre - kSnapMargin && value < kCentre + kSnapMargin) {
    // Through the bar's notification, like a drag.
    Sequence({Value(kFeedbackTime, value, kCentre, [this](float v) {
                scrollbar->SetValue(v);
              }).SetEase(Ease::InOutSine)});
  }
  dot->Sequence({dot->Scale(kFeedbackTime, 1)});
  outline->Sequence({outline->Scale(kFeedbackTime, 1)});
  Events::SettingsSensitivityChanged.Call();
}

void SensitivityScrollbar::Reset() {
  dot->SetScale(1);
  outline->SetScale(1);
}

// The release may not reach the bar once focus is lost, so the pressed scale is undone here at
// once.
void SensitivityScrollbar::OnFocusChanged(bool focused) {
  if (!focused) Reset();
}

void ShareButton::OnEnable() {
  ExtendedButton::OnEnable();
  EnableInteractions();
  SetScale(1);
  rewardText->SetText("+" + std::to_string(rewardAmount));
}

// Whatever the last show asked for counts no more: an enable always follows a disable.
void ShareButton::OnDisable() {
  ExtendedButton::OnDisable();
  visit.End();
}

void ShareButton::OnPointerDown() {
  ExtendedButton::OnPointerDown();
  // The share sheet may answer after the button is gone or shown again for another race.
  Share::ShareTextureWithLink("Textures/share", [ticket = AnswerTicket(*this)](Share::Result result) {
    if (ShareButton* button = ticket.get(); button && result == Share::Result::Succeed) button->Reward();
  });
  // Pays after a second even when the share sheet reports no success.
  Sequence({Delay(1, [ticket = AnswerTicket(*this)] {
    if (ShareButton* button = ticket.get()) button->Reward();
  })});
}

// Whichever of the share's success and the timer comes first: the first ends the visit.
void ShareButton::Reward() {
  // Must come first: it voids the other answer's ticket, so the reward cannot be paid twice.
  visit.End();
  Hide();
  // The gems are added in the callback, not here. It captures nothing, so it does not depend on
  // the button, which Hide is about to deactivate.
  Events::GemsParticleNodeRequest.Call(this, [] {
    CounterManager::AddGems(rewardAmount, false);
    CounterManager::Save();
  });
}

void ShareButton::Hide() {
  // Switched off before the shrink, so that a tap during those 0.2 s cannot start another share.
  // OnEnable undoes both.
  DisableInteractions();
  Sequence({Scale(0.2f, 0), Finish([this] { Deactivate(); })});
}

void BikeForAdButton::OnAwake() {
  ExtendedButton::OnAwake();
  // Made once and shared with the image, so each later render shows up there without assigning a
  // texture again.
  texture = std::make_shared<engine::RenderTexture>(kPreviewSize, kPreviewSize, 24);
  engine::NotNull(bikeImg, "The bike image").texture = texture;
}

void BikeForAdButton::OnEnable() {
  ExtendedButton::OnEnable();
  // The bike and its picture stay as they were, so a visit to the settings does not change the
  // offer.
  if (Managers::StatesManager::previousState() == Managers::StatesManager::State::Settings) return;
  currentBikeData = Managers::BikesManager::GetRandomBikeData();
  SetTexture();
}

void BikeForAdButton::SetBike(const Managers::BikeData& data) {
  currentBikeData = data;
  SetTexture();
}

void BikeForAdButton::SetTexture() {
  Managers::ModelImagesManager::RenderBikeToTexture(texture, currentBikeData);
}

}  // namespace Velora::Application::Entities
