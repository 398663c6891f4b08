/*
 * Steps a counter through the stages of the lesson and pairs each hint with a change of the time
 * scale. Pointer and player events arrive at the handlers, which choose a hint by the current step
 * and by whether the player is in the air. Each hint method raises a show or hide event and then
 * calls StartTimeScale, where every change of speed passes through one named tween. The handlers
 * are connected only for a tutorial level and stay so until the finish request.
 */
#include "game/race/tutorial_manager.h"

#include "engine/core/time.h"
#include "game/flow/control_manager.h"
#include "game/flow/events.h"
#include "game/flow/states_manager.h"
#include "game/progression/levels_manager.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"

namespace Velora::Application::Managers {
namespace {

enum Step { kRide = 0, kRelease = 1, kFlip = 2, kDone = 3 };

constexpr float kQuickRamp = 0.3f;  // seconds for the time scale to change
constexpr float kSlowRamp = 0.5f;
constexpr float kCrashRamp = 0.2f;
constexpr float kSlowMotion = 0.5f;
constexpr float kAlmostFullSpeed = 0.99f;

constexpr float kFlipHintAngle = 150;  // a bike turned less than this needs no help to land
// The player is about to land, well into a flip.
constexpr float kLandingHeight = 3;
constexpr float kLandingVelocity = 0.05f;
constexpr float kLandingFlipAngle = 200;

}  // namespace

void TutorialManager::StaticInit() {
  currentTimeScale() = 1;
  if (LevelsManager::isTutorial()) Subscribe();
}

// Each handler added here needs its counterpart in Unsubscribe, or it would go on steering time
// after the tutorial has finished.
void TutorialManager::Subscribe() {
  Events::TutorialFinishRequest += &OnTutorialFinishRequest;
  Events::PointerDown += &OnPointerDown;
  Events::PointerUp += &OnPointerUp;
  Events::PlayerFallStarted += &OnPlayerFallStarted;
  Events::PlayerLanded += &OnPlayerLanded;
  Events::PlayerCrashed += &OnPlayerCrashed;
  Events::Update += &OnUpdate;
  Events::Reset += &OnReset;
  Events::ApplicationResumed += &OnApplicationResumed;
}

void TutorialManager::Unsubscribe() {
  Events::TutorialFinishRequest -= &OnTutorialFinishRequest;
  Events::PointerDown -= &OnPointerDown;
  Events::PointerUp -= &OnPointerUp;
  Events::PlayerFallStarted -= &OnPlayerFallStarted;
  Events::PlayerLanded -= &OnPlayerLanded;
  Events::PlayerCrashed -= &OnPlayerCrashed;
  Events::Update -= &OnUpdate;
  Events::Reset -= &OnReset;
  Events::ApplicationResumed -= &OnApplicationResumed;
}

float TutorialManager::flipAngle() { return PlayerManager::RequirePlayer().GetFlipAngle(); }

bool TutorialManager::isPlayerGrounded() { return PlayerManager::RequirePlayer().IsGrounded(); }

bool TutorialManager::isPointerPressed() { return ControlManager::action(); }

void TutorialManager::OnPointerDown() {
  if (tutorialStep() == kRide) return StopDragHint();
  // On the ground the later steps ignore the pointer, so rolling along never freezes the race.
  if (isPlayerGrounded()) return;
  // Pressing again too early in the flip freezes time at once, as the duration is 0, until the
  // pointer is let go.
  if (tutorialStep() == kRelease) StartReleaseHint(0);
  if (tutorialStep() == kFlip) StopFlipHint();
}

void TutorialManager::OnPointerUp() {
  if (tutorialStep() == kRide) return StartDragHint();
  if (isPlayerGrounded()) return;
  if (tutorialStep() == kRelease) StopReleaseHint();
  if (tutorialStep() == kFlip &&
      PlayerManager::RequirePlayer().GetState() == Entities::Player::State::Normal) {
    StartFlipHint(0);
  }
}

void TutorialManager::OnPlayerFallStarted() {
  if (tutorialStep() != kRide || StatesManager::currentState() != StatesManager::State::Game) return;
  // The hint asks for a release, so it is shown only if the pointer is held. The step advances
  // either way.
  if (isPointerPressed() && !isPlayerGrounded()) StartReleaseHint(kSlowRamp);
  NextStep();
}

void TutorialManager::OnUpdate() {
  if (tutorialStep() != kRelease) return;
  const Entities::Player& player = PlayerManager::RequirePlayer();
  const bool isLanding = player.GetPositionY() < kLandingHeight && player.verticalVelocity > kLandingVelocity;
  // Either test will do, because the angle alone may be small again after a counted flip. At
  // height 2 and velocity 0.1, an angle of 210 passes, and so does 120 with one flip counted.
  const bool hasTurned = flipAngle() > kLandingFlipAngle || player.GetFlipCount() > 0;
  if (isLanding && hasTurned && !isPlayerGrounded()) NextStep();
}

void TutorialManager::OnPlayerLanded() {
  // StopReleaseHint starts a tween toward 0.5, which the next call replaces with one toward 1. In
  // the other order time would stay at half speed.
  if (engine::Time::timeScale() < kAlmostFullSpeed) StopReleaseHint();
  StartTimeScale(kSlowRamp, 1);
}

void TutorialManager::OnPlayerCrashed() {
  // The pointer handlers know no step past kFlip, so they show nothing more until OnReset.
  tutorialStep() = kDone;
  Events::TutorialFlipHintHideRequest.Call();
  StartTimeScale(kCrashRamp, 1);
}

void TutorialManager::OnReset() { tutorialStep() = kRide; }

// Puts back the last scale that the tween applied, even one from the middle of a ramp.
void TutorialManager::OnApplicationResumed() { engine::Time::SetTimeScale(currentTimeScale()); }

void TutorialManager::NextStep() {
  // The increment yields the old step: leaving kRide only moves on to kRelease, while leaving
  // kRelease also offers the flip hint.
  if (tutorialStep()++ == kRelease) StartFlipHint(kQuickRamp);
}

void TutorialManager::StartTimeScale(float duration, float endTime) {
  const auto apply = [](float scale) {
    currentTimeScale() = scale;
    engine::Time::SetTimeScale(scale);
  };
  // Two ramps running together would overwrite each other's scale, so the earlier one goes first.
  // The new one starts from the scale reached so far.
  engine::Tweens::KillById(timeScaleTweenName);
  engine::Tweens::Value(engine::Time::timeScale(), endTime, duration, apply)
      .SetUnscaledTime()
      .SetId(timeScaleTweenName);
}

void TutorialManager::StartDragHint() {
  Events::TutorialDragHintShowRequest.Call();
  StartTimeScale(kQuickRamp, 0);
}

void TutorialManager::StopDragHint() {
  Events::TutorialDragHintHideRequest.Call();
  StartTimeScale(kSlowRamp, 1);
}

void TutorialManager::StartReleaseHint(float duration) {
  Events::TutorialReleaseHintShowRequest.Call();
  StartTimeScale(duration, 0);
}

void TutorialManager::StopReleaseHint() {
  Events::TutorialReleaseHintHideRequest.Call();
  StartTimeScale(kSlowRamp, kSlowMotion);
}

void TutorialManager::StartFlipHint(float duration) {
  // Time keeps its present scale here: an angle of 140 passes without a stop, and 160 freezes.
  if (flipAngle() <= kFlipHintAngle) return;
  Events::TutorialFlipHintShowRequest.Call();
  StartTimeScale(duration, 0);
}

void TutorialManager::StopFlipHint() {
  Events::TutorialFlipHintHideRequest.Call();
  StartTimeScale(kSlowRamp, 1);
}

}  // namespace Velora::Application::Managers
