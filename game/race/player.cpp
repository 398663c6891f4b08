/*
 * Adds to the common rider what belongs to the player: input and level events, the choice of crown
 * and the revive. Its state handlers run the common part first, then tell the rest of the game
 * through events or a change of the game state. Finishing leads to a win or a loss by place, and
 * coming to a stop leads to the final state.
 */
#include "game/race/player.h"

#include "engine/anim/animator.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/flow/states_manager.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/skeleton.h"
#include "game/progression/upgrade_manager.h"
#include "game/race/bike.h"
#include "game/race/characters_manager.h"
#include "game/track/race_particles.h"

// The life cycle, the states and the looks. Steering and flips are in player_control.cpp, contacts in
// player_contacts.cpp.
namespace Velora::Application::Entities {

using Managers::BikesManager;
using Managers::LevelsManager;
using Managers::StatesManager;

namespace {

constexpr const char* kSkinTexture = "Textures/Characters/skin.color.1";
constexpr float kWhite = 255;

constexpr float kReviveSpeed = 0.25f;
constexpr int kBlinkCount = 6;
constexpr float kFirstBlinkTime = 0.1f;
constexpr float kBlinkTimeStep = 0.01f;
constexpr float kBlinkStartAlpha = 50;
constexpr float kBlinkPeakAlpha = 200;

}  // namespace

void Player::OnCreate() {
  Character::OnCreate();
  SetRiderTexture(engine::Resources::Load<engine::Texture>(kSkinTexture));
  // Chosen again in OnLevelTypeChanged, as the type of level can change while the player exists.
  crown = LevelsManager::IsPVP() ? tokenCrown : defaultCrown;
  skeleton->UpdateSkeletonSkin();
}

// Whatever is added here has to be removed in Unsubscribe, or the event would keep calling a
// player that is no longer in play.
void Player::Subscribe() {
  Character::Subscribe();
  Events::PointerDown += Bind<&Player::OnPointerDown>(this);
  Events::PointerUp += Bind<&Player::OnPointerUp>(this);
  Events::PointerMove += Bind<&Player::OnPointerMove>(this);
  Events::PlayerFlipped += Bind<&Player::OnPlayerFlipped>(this);
  Events::StoreBikeForGameSelected += Bind<&Player::OnStoreBikeForGameSelected>(this);
  Events::LevelTypeChanged += Bind<&Player::OnLevelTypeChanged>(this);
  Events::PlayerPerfectParticlesStart += Bind<&Player::OnPlayerPerfectParticlesStart>(this);
  Events::PlayerPerfectParticlesEnd += Bind<&Player::OnPlayerPerfectParticlesEnd>(this);
}

void Player::Unsubscribe() {
  Character::Unsubscribe();
  Events::PointerDown -= Bind<&Player::OnPointerDown>(this);
  Events::PointerUp -= Bind<&Player::OnPointerUp>(this);
  Events::PointerMove -= Bind<&Player::OnPointerMove>(this);
  Events::PlayerFlipped -= Bind<&Player::OnPlayerFlipped>(this);
  Events::StoreBikeForGameSelected -= Bind<&Player::OnStoreBikeForGameSelected>(this);
  Events::LevelTypeChanged -= Bind<&Player::OnLevelTypeChanged>(this);
  Events::PlayerPerfectParticlesStart -= Bind<&Player::OnPlayerPerfectParticlesStart>(this);
  Events::PlayerPerfectParticlesEnd -= Bind<&Player::OnPlayerPerfectParticlesEnd>(this);
}

void Player::Reset() {
  Character::Reset();
  // Taken after the common reset, so the steering target is the place where the rider now stands
  // and it does not slide sideways.
  targetX = GetPositionX();
  isFlipStarted = isHitAnimation = false;
  isFirstBicycleGrounding = true;
  // An alpha of 0 is also where each blink ends, so a reset leaves no tint behind.
  SetRiderColor(kWhite, kWhite, kWhite, 0);
  // Brings the rider up to date at once instead of a frame later.
  OnFrame();
}

// The result stands by then, and a respawn would come after the world shift, far down the next track.
void Player::SetState(State value) {
  const bool hasFinished = state == State::Finish || state == State::Stop;
  // A crash is refused after the finish; other changes of state go through.
  if (value != State::Crash || !hasFinished) Character::SetState(value);
}

void Player::OnStoreBikeForGameSelected(int) { Reset(); }

void Player::OnLevelTypeChanged(Managers::LevelType type) {
  crown = type == Managers::LevelType::PVP ? tokenCrown : defaultCrown;
}

bool Player::IsCrownShouldShowed() const { return !LevelsManager::isTutorial(); }

void Player::OnMenuState() {
  // The state comes first, because UpdatePoints and UpdatePosition do nothing for a crashed rider.
  // The probes then move before the position, which is their middle, and the camera is reset once
  // the rider is in place.
  SetState(State::Start);
  UpdatePoints();
  UpdatePosition();
  Events::CameraResetRequest.Call();
}

void Player::OnNormal() {
  Character::OnNormal();
  bike->ActivateStartWheelie();
}

void Player::OnFinish() {
  Character::OnFinish();
  Events::PlayerFinished.Call();
  // Bots yet to appear count as ahead outside PVP, so first place there also needs that none are
  // left to spawn.
  const bool isWinner = Managers::CharactersManager::GetPlayerPosition() == 1;
  StatesManager::ChangeState(isWinner ? StatesManager::State::Complete : StatesManager::State::Lose);
}

void Player::OnStop() {
  Character::OnStop();
  HideCrown();
  StatesManager::ChangeState(StatesManager::State::Finish);
}

void Player::OnCrash() {
  Character::OnCrash();
  Events::PlayerCrashed.Call();
}

const std::type_info& Player::GetBikeType() const {
  return BikesManager::GetCurrentPlayerBikeData().GetBikeType();
}

void Player::UpdateBikeSkin() {
  // Bikes of other types keep their own look.
  if (bike->bikeSettings.bikeType == Bike::BikeType::Default)
    bike->SetSkin(BikesManager::GetCurrentPlayerBikeData());
}

// BikeUnSubscribe has to name the same particle types, or some would stay subscribed.
void Player::BikeSubscribe() {
  bike->SubscribeChildrenOfType<BoostParticle>();
  bike->SubscribeChildrenOfType<DustParticle>();
}

void Player::BikeUnSubscribe() {
  bike->UnsubscribeChildrenOfType<BoostParticle>();
  bike->UnsubscribeChildrenOfType<DustParticle>();
}

void Player::OnPlayerPerfectParticlesStart() {
  // The event can come while there is no bike.
  if (bike) bike->OnPlayerPerfectParticlesStart();
}

void Player::OnPlayerPerfectParticlesEnd() {
  if (bike) bike->OnPlayerPerfectParticlesEnd();
}

// PerfectBoost reads its fade time through this method, so the upgrade makes the player's boost
// fade more slowly or quickly by that factor.
float Player::GetPerfectTime() const {
  return Character::GetPerfectTime() * Managers::UpgradeManager::GetFlipBoostTimeMultiplier();
}

void Player::AnimateRevive(bool isBehindCamera) {
  skeleton->animator->Play(idleAnimation);
  // Set before StartMove, which works out its acceleration time from the current speed. StopMove
  // instead lets this small speed run down to 0.
  currentRegularSpeed = kReviveSpeed;
  // A held pointer rides off at once, and so does a revive that is not behind the camera.
  if (pointerDown() || !isBehindCamera) {
    StartMove();
  } else {
    StopMove();
  }
  if (isBehindCamera) StartReviveBlinking();
}

// The blinks are started together and told apart by their delays. Blink 0 runs from 0 to 0.1,
// blink 1 from 0.11 to 0.22, blink 2 from 0.24 to 0.36 and the last from 0.75 to 0.9, so they
// never overlap and grow a little longer.
void Player::StartReviveBlinking() {
  const auto tint = [this](float alpha) { SetRiderColor(kWhite, kWhite, kWhite, alpha); };
  for (int i = 0; i < kBlinkCount; ++i) {
    const auto blink = static_cast<float>(i);
    const float time = kFirstBlinkTime + kBlinkTimeStep * blink;
    Sequence({Delay(time * blink), Value(time / 2, kBlinkStartAlpha, kBlinkPeakAlpha, tint),
              Value(time / 2, kBlinkPeakAlpha, 0, tint), Name(reviveBlinkingTweenName)});
  }
}

// The blinks share one name, so this ends those still waiting as well.
void Player::StopReviveBlinking() { StopTween(reviveBlinkingTweenName); }

}  // namespace Velora::Application::Entities
