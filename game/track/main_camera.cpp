/*
 * Carries a camera rig along with the rider and poses it for the map, store, cloakroom and daily
 * reward screens. The rig takes the following, the drift and the world shifts, while its component
 * takes the pose and field of view, and each runs its own tweens. Event handlers choose poses,
 * drawn layers and flags; OnLateFrame then moves the rig by the current state. The flags keep
 * tweens and following from writing the same value at once.
 */
#include "game/track/main_camera.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "framework/core/director.h"
#include "framework/core/events.h"
#include "game/flow/events.h"
#include "game/flow/layers.h"
#include "game/flow/settings_manager.h"
#include "game/flow/states_manager.h"
#include "game/flow/time_manager.h"
#include "game/progression/cloakroom_manager.h"
#include "game/progression/cloakroom_scene.h"
#include "game/progression/daily_reward_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/skeleton.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"
#include "game/ui/daily_reward_scene.h"

namespace Velora::Application::Entities {
namespace {

using Managers::DailyRewardManager;
using Managers::StatesManager;
using State = StatesManager::State;

// Without drift, a rider at height 10 brings the rig to height 7.
constexpr float kHeightFollow = 0.7f;
constexpr float kBoostPushBack = 1.5f;
constexpr float kBoostPitch = 2;
constexpr float kPitchInterpolation = 0.1f;
// Degrees per unit of sideways distance: a rider 3 units to the side of the rig asks for 6.
constexpr float kYawPerUnit = 2;
constexpr float kRaceInterpolationZ = 0.15f;
constexpr float kRaceInterpolationYaw = 0.1f;
constexpr float kBoostField = 80;
constexpr float kGamePoseTime = 2;
constexpr float kFinishPoseTime = 1;
constexpr Vector3 kMapPosition = {2, 2.5f, 0};
constexpr Vector3 kMapRotation = {0, 90, 0};

// The fold is ill-formed for an empty list, so at least one layer must be given.
template <class... Layers>
constexpr engine::LayerMask Mask(Layers... layers) {
  return (engine::Layers::Bit(layers) | ...);
}

Player& Rider() { return engine::NotNull(Managers::PlayerManager::player(), "The player"); }

bool HasCrashed(const Player* player) { return player && player->GetState() == Character::State::Crash; }

// The part of the way to cover in this frame.
float Fraction(float perFrame, bool isInstant) {
  return isInstant ? 1 : perFrame * Managers::TimeManager::GetTimeModification();
}

}  // namespace

void MainCamera::Subscribe() {
  Camera::Subscribe();
  // The scene is adopted before any manager's boot step, so the rig is back at the player by the time the
  // track is generated ahead of it.
  Velora::Events::PostReset += Bind<&MainCamera::OnPostReset>(this);
  Events::GameState += Bind<&MainCamera::OnGameState>(this);
  Events::RentState += Bind<&MainCamera::OnRentState>(this);
  Events::MenuState += Bind<&MainCamera::OnMenuState>(this);
  Events::MapState += Bind<&MainCamera::OnMapState>(this);
  Events::StoreShowed += Bind<&MainCamera::OnStoreShowed>(this);
  Events::DailyRewardState += Bind<&MainCamera::OnDailyRewardState>(this);
  Events::DailyRewardShowed += Bind<&MainCamera::OnDailyRewardShowed>(this);
  Events::DailyRewardScrollMoved += Bind<&MainCamera::OnDailyRewardScrollMoved>(this);
  Events::CloakroomState += Bind<&MainCamera::OnCloakroomState>(this);
  Events::CameraResetRequest += Bind<&MainCamera::OnCameraResetRequest>(this);
  Events::PlayerFinished += Bind<&MainCamera::OnPlayerFinished>(this);
  Events::PlayerFlipBoost += Bind<&MainCamera::OnPlayerFlipBoost>(this);
  Events::WorldShiftBackBy += Bind<&MainCamera::OnWorldShiftBackBy>(this);
  Events::Pause += Bind<&MainCamera::OnPause>(this);
  Events::Resume += Bind<&MainCamera::OnResume>(this);
}

// Mirrors Subscribe: a handler added there has to be removed here too, or its event would keep
// calling this camera.
void MainCamera::Unsubscribe() {
  Camera::Unsubscribe();
  Velora::Events::PostReset -= Bind<&MainCamera::OnPostReset>(this);
  Events::GameState -= Bind<&MainCamera::OnGameState>(this);
  Events::RentState -= Bind<&MainCamera::OnRentState>(this);
  Events::MenuState -= Bind<&MainCamera::OnMenuState>(this);
  Events::MapState -= Bind<&MainCamera::OnMapState>(this);
  Events::StoreShowed -= Bind<&MainCamera::OnStoreShowed>(this);
  Events::DailyRewardState -= Bind<&MainCamera::OnDailyRewardState>(this);
  Events::DailyRewardShowed -= Bind<&MainCamera::OnDailyRewardShowed>(this);
  Events::DailyRewardScrollMoved -= Bind<&MainCamera::OnDailyRewardScrollMoved>(this);
  Events::CloakroomState -= Bind<&MainCamera::OnCloakroomState>(this);
  Events::CameraResetRequest -= Bind<&MainCamera::OnCameraResetRequest>(this);
  Events::PlayerFinished -= Bind<&MainCamera::OnPlayerFinished>(this);
  Events::PlayerFlipBoost -= Bind<&MainCamera::OnPlayerFlipBoost>(this);
  Events::WorldShiftBackBy -= Bind<&MainCamera::OnWorldShiftBackBy>(this);
  Events::Pause -= Bind<&MainCamera::OnPause>(this);
  Events::Resume -= Bind<&MainCamera::OnResume>(this);
}

Player* MainCamera::player() const { return Managers::PlayerManager::player(); }

// The race.

void MainCamera::CameraReset() {
  EnableGameDrawing();
  // Stopped before the values below are written, since a tween left from the last race would go on
  // writing over them.
  StopTweens();
  rotationInterpolationSpeedY = 0;

  // After a win the world is only shifted, and the view must not jump.
  const bool won = Managers::LevelsManager::currentLevelSucceed();
  if (!won) floatingPosition = {};
  // The drift that would have cleared floationDelay may just have been stopped, and a flag left
  // set would block the next one.
  floationDelay = isAllowCameraRotaion = isReviveCameraMovementActive = false;

  component->StopTweens();
  component->SetField(fieldDefault);
  component->SetPosition(won ? cameraFinishPos : cameraStartPos);
  component->SetRotation(won ? cameraFinishRot : cameraStartRot);
  // An instant move may also take the rig back along z, which the gradual one refuses.
  UpdatePosition(Rider().transform().position(), true);
}

void MainCamera::OnGameState() {
  const State previous = StatesManager::previousState();
  // From these two states the race goes on with its present pose and factors; running the opening
  // again would hold the rig back along z.
  if (previous == State::Prepare || previous == State::Revive) return;

  // UpdateRotation lowers the pitch by the rider's height as well, so following later takes over
  // near the same angle.
  const Vector3 rotation = cameraGameRot - Vector3{Rider().transform().position().y, 0, 0};
  // At 0 the rig does not advance at all; the factor reaches its race value after one second,
  // which draws the rig forward gently.
  Sequence({Value(1, 0, kRaceInterpolationZ, [this](float value) {
              positionInterpolationFactorZ = value;
            }).SetEase(Ease::OutSine)});
  component->Sequence({component->Move(kGamePoseTime, cameraGamePos).SetEase(Ease::InOutSine)});
  // The steps run in turn: two seconds of turning, then permission for UpdateRotation, then 1.5
  // seconds in which its yaw factor grows from 0. Earlier permission would let the tween and the
  // following both write the rotation.
  component->Sequence({
      component->Rotate(kGamePoseTime, rotation, true).SetEase(Ease::InOutSine),
      component->Finish([this] { isAllowCameraRotaion = true; }),
      component->Value(1.5f, 0, kRaceInterpolationYaw,
                       [this](float value) { rotationInterpolationSpeedY = value; }),
  });
}

void MainCamera::OnPlayerFinished() {
  StopTween(floatingTweenName);
  // FollowPlayer still runs in the Finish state, and UpdateRotation would write over the turn
  // started below.
  isAllowCameraRotaion = false;
  component->Sequence({component->Move(kFinishPoseTime, cameraFinishPos).SetEase(Ease::InOutSine)});
  component->Sequence({component->Rotate(kFinishPoseTime, cameraFinishRot, true).SetEase(Ease::InOutSine)});
}

void MainCamera::OnPlayerFlipBoost(int) {
  const auto& settings = Managers::SettingsManager::settings();
  // The second step aims at the default field and not at the one found on entry.
  component->Sequence({
      component->Field(settings.playerPerfectStartTime, kBoostField).SetEase(Ease::InOutSine),
      component->Field(settings.playerPerfectEndTime, fieldDefault).SetEase(Ease::InOutSine),
  });
}

void MainCamera::OnPause() {
  PauseTweens();
  component->PauseTweens();
}

void MainCamera::OnResume() {
  ResumeTweens();
  component->ResumeTweens();
}

void MainCamera::OnWorldShiftBackBy(float distance) {
  // UpdatePosition refuses to go back along z, so a rig left at 1000 while the rider went from
  // 1010 to 210 would wait there until passed again. A shift of 800 takes it to 200 and keeps the
  // distance.
  transform().SetPosition(transform().position() - Vector3{0, 0, distance});
}

void MainCamera::MoveToward(Vector3 cameraTarget, std::function<void()> finishAction) {
  // Keeps FollowPlayer off the position while the tween moves it. It is cleared after the action,
  // so following resumes from whatever the action has set up.
  isReviveCameraMovementActive = true;
  Sequence({Move(1, cameraTarget), Delay(0.2f)}).OnComplete([this, action = std::move(finishAction)] {
    if (action) action();
    isReviveCameraMovementActive = false;
  });
}

// Following.

void MainCamera::OnLateFrame() {
  if (!Directors::Director::IsApplicationStarted()) return;

  // The states that return at once leave both the rig and the bend point as they were.
  switch (StatesManager::currentState()) {
    case State::Settings:
    case State::Pause:
    case State::Prepare:
    case State::Store:
    case State::Map:
    case State::Revive:
    case State::Cloakroom: return;
    case State::Finish:
    case State::Missions:
      if (HasCrashed(player())) return;
      FollowPlayer();
      break;
    case State::DailyReward:
      // A scroll position of 0.5 and a garage length of 40 put the rig at x 20.
      SetPositionX(dailyScrollPosition * static_cast<float>(DailyRewardManager::GetFullGarageLength()));
      break;
    case State::Menu:
    // The drift goes first, because UpdatePosition adds floatingPosition to its target.
    case State::Game: UpdateFloating(); [[fallthrough]];
    default: FollowPlayer();
  }
  UpdateCurvature();
}

void MainCamera::FollowPlayer() {
  const Player* rider = player();
  if (!rider || isReviveCameraMovementActive) return;
  target = HasCrashed(rider) ? rider->skeleton->boneHead->position() : rider->transform().position();
  UpdatePosition(target, false);
  // Turning follows moving, because the yaw depends on how far to the side the rig still is.
  if (isAllowCameraRotaion) UpdateRotation(target, false);
}

void MainCamera::UpdatePosition(Vector3 point, bool isInstant) {
  const Vector3 from = GetPosition();
  const float x = (point.x + floatingPosition.x) * positionSensitivityX;
  const float y = (point.y + floatingPosition.y) * kHeightFollow;
  float z = point.z - kBoostPushBack * Rider().GetBoostFactor();
  // The larger z wins, so the rig waits instead of reversing: with the rider at 100 and a boost
  // factor of 1 the aim is 98.5, and a rig at 99 stays at 99.
  if (!isInstant)
    z = std::max(from.z, engine::Lerp(from.z, z, Fraction(positionInterpolationFactorZ, false)));
  SetPosition(engine::Lerp(from.x, x, Fraction(positionInterpolationFactorX, isInstant)),
              engine::Lerp(from.y, y, Fraction(positionInterpolationFactorY, isInstant)), z);
}

void MainCamera::UpdateRotation(Vector3 point, bool isInstant) {
  const float pitch = cameraGameRot.x - point.y - kBoostPitch * Rider().GetBoostFactor();
  const float yaw = cameraGameRot.y + kYawPerUnit * (point.x - GetPositionX());
  const Vector3 from = component->GetRotation();
  component->SetRotation(engine::LerpAngle(from.x, pitch, Fraction(kPitchInterpolation, isInstant)),
                         engine::LerpAngle(from.y, yaw, Fraction(rotationInterpolationSpeedY, isInstant)),
                         from.z);
}

void MainCamera::UpdateFloating() {
  // Set while a drift runs, so calls in later frames leave it to finish.
  if (floationDelay) return;
  floationDelay = true;
  StopTween(floatingTweenName);

  // The faster the rider, the wider and quicker the drift.
  const float speed = Rider().GetSpeedFactor();
  // Gives 0.05 at rest and 0.65 at a speed factor of 1.
  const float reach = 0.6f * speed + 0.05f;
  floatingStart = floatingPosition;
  floatingFinish = {engine::Random::Range(-reach, reach), 1.5f * engine::Random::Range(-reach, reach), 0};
  // Falls from 0.8 at low speed to 0.2 at a factor of 0.8 and above. At 0.5, a drift of 0.4 units
  // lasts 0.5 * 7 * 0.4 + 1 = 2.4 seconds.
  const float slowness = speed < 0.2f ? 0.8f : 1 - std::min(speed, 0.8f);
  const float duration = slowness * 7 * engine::Distance(floatingStart, floatingFinish) + 1;

  // Reads both ends from members because the tween outlives this call; they must not change while
  // it runs.
  const auto drift = [this](float value) {
    floatingPosition = engine::Lerp(floatingStart, floatingFinish, value);
  };
  // Clearing the flag at the end lets a later frame start a new drift from where this one stopped.
  Sequence({
      Value(duration, 0, 1, drift).SetEase(Ease::InOutSine),
      Finish([this] { floationDelay = false; }),
      Name(floatingTweenName),
  });
}

void MainCamera::UpdateCurvature() {
  static const engine::PropertyId bendPoint("_WorldBendPoint");
  const Vector3 position = transform().position();
  engine::ShaderGlobals::SetVector(bendPoint, {position.x, position.y, position.z, 0});
}

// The screens.

void MainCamera::OnMenuState() {
  // Instant, because a screen may have left the rig at the origin; the bend point is set in the
  // same call so that it matches at once. Without a player just the layers change.
  if (const Player* rider = player()) {
    target = rider->transform().position();
    UpdatePosition(target, true);
    UpdateCurvature();
  }
  EnableGameDrawing();
}

void MainCamera::OnMapState() {
  EnableMapsDrawing();
  SetView({}, kMapPosition, kMapRotation);
}

void MainCamera::OnStoreShowed(engine::Transform* point) {
  EnableStoreDrawing();
  SetView({}, engine::NotNull(point, "The store's camera point"));
}

void MainCamera::OnCloakroomState() {
  EnableCloakroomDrawing();
  const auto& scene = engine::NotNull(Managers::CloakroomManager::cloakroomScene(), "The cloakroom scene");
  SetView({}, scene.GetCameraPointTransform());
}

// OnLateFrame turns this into the rig's x while the state lasts, so the start position goes in
// first.
void MainCamera::OnDailyRewardState() { dailyScrollPosition = DailyRewardManager::GetStartScrollPosition(); }

void MainCamera::OnDailyRewardShowed() {
  EnableDailyRewardDrawing();
  const auto& scene = engine::NotNull(DailyRewardManager::dailyRewardScene(), "The daily reward scene");
  SetView({scene.GetCameraStartedXPosition(), 0, 0}, scene.cameraPoint->transform());
}

void MainCamera::SetView(Vector3 rigPosition, const engine::Transform& point) {
  SetView(rigPosition, point.position(), point.eulerAngles());
}

void MainCamera::SetView(Vector3 rigPosition, Vector3 position, Vector3 rotation) {
  SetPosition(rigPosition);
  // The rig's own turn is cleared, so it adds nothing to the angles given to the component.
  SetRotation(Quaternion());
  component->SetPosition(position);
  component->SetRotation(rotation);
}

void MainCamera::EnableGameDrawing() {
  // Written as a complement: a new layer shows in the race unless it is added here, while the
  // masks below show just the layers they name.
  SetCullingMask(
      ~Mask(Layer::kStore, Layer::kStoreBike, Layer::kDailyReward, Layer::kMaps, Layer::kCloakroom));
}
void MainCamera::EnableCloakroomDrawing() { SetCullingMask(Mask(Layer::kUI, Layer::kCloakroom)); }
void MainCamera::EnableStoreDrawing() { SetCullingMask(Mask(Layer::kUI, Layer::kStore, Layer::kStoreBike)); }
void MainCamera::EnableDailyRewardDrawing() { SetCullingMask(Mask(Layer::kUI, Layer::kDailyReward)); }
void MainCamera::EnableMapsDrawing() { SetCullingMask(Mask(Layer::kUI, Layer::kMaps)); }
void MainCamera::EnableOnlyUIDrawing() { SetCullingMask(Mask(Layer::kUI)); }

void MainCamera::SetCullingMask(engine::LayerMask mask) {
  engine::NotNull(GetCamera(), "The rig's camera").cullingMask = mask;
}

}  // namespace Velora::Application::Entities
