/*
 * Drives a computer rider. Each frame it steers towards targetPositionX, which turns, landings and
 * pushes keep moving through SetTargetOnRoad, so the target stays within the road. Turn schedules
 * its own successor through DelayedTurn; a fall stops that chain and a landing starts it again.
 * Turns and flips are named tweens, so that one can be stopped without touching the others. The
 * place label is refreshed alongside and gives way to the crown.
 */
#include "game/race/bot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "framework/entities/text.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/flow/states_manager.h"
#include "game/progression/bikes_manager.h"
#include "game/race/bike.h"
#include "game/race/bots_manager.h"
#include "game/race/character_place.h"
#include "game/race/characters_manager.h"
#include "game/race/crown.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"

namespace Velora::Application::Entities {

using engine::Random;
using engine::Sign;
using Managers::PlayerManager;
using Managers::SettingsManager;
using Managers::StatesManager;

namespace {

constexpr float kMaxStartDelay = 0.5f;
constexpr float kMaxLead = 150;

constexpr float kMinTurnDelay = 0.3f;
constexpr float kMaxTurnDelay = 0.8f;
constexpr float kStandingSpeed = 0.15f;  // a player this slow is given a wide berth
constexpr float kBerth = 2;

constexpr float kFlipChance = 0.5f;
constexpr float kFlipSlope = 0.2f;
constexpr float kFlipTime = 1;
constexpr float kLevellingFactor = 0.1f;

constexpr float kPushTime = 0.5f;
constexpr float kPushDistance = 15;
constexpr float kPushLerpX = 0.075f;
constexpr float kPushSpeed = 0.35f;
constexpr float kMaxForwardForce = 1.7f;
constexpr int kPushRecoil = 3;
constexpr float kRampForwardForce = 0.1f;
constexpr float kRearEndDistance = 0.3f;  // a player farther ahead than this has been run into

constexpr float kLabelTime = 0.2f;

float Jitter() { return Random::Value() - 0.5f; }

}  // namespace

int Bot::GetPoolStartElementsCount() const { return Managers::BotsManager::fieldSize; }

void Bot::OnCreate() {
  Character::OnCreate();
  ResetPlaceLabel();
}

void Bot::Subscribe() {
  Character::Subscribe();
  Events::PlayerFinished += Bind<&Bot::OnPlayerFinished>(this);
}

void Bot::Unsubscribe() {
  Character::Unsubscribe();
  Events::PlayerFinished -= Bind<&Bot::OnPlayerFinished>(this);
}

void Bot::OnFrame() {
  Character::OnFrame();
  // Comes before the pause check, so the label is switched on or off even while the game is
  // paused.
  UpdatePlaceLabelShown();
  if (StatesManager::isPaused()) return;
  UpdatePlaceLabel();
  // The steering factor grows with speed, for example 0.04 * 0.5 = 0.02 per frame, so a bot that
  // stands still does not slide sideways. In the air the target is not followed.
  if (state == State::Normal && IsPointsGrounded())
    LerpPositionX(targetPositionX, positionLerpX * GetSpeed());
}

bool Bot::IsTooFarAhead() const {
  return GetPositionZ() - PlayerManager::RequirePlayer().GetPositionZ() > kMaxLead;
}

float Bot::GetSpeed() const {
  // Zero also stops the steering in OnFrame, which multiplies by this speed. The bot moves again
  // once the player is within 150.
  return IsTooFarAhead() ? 0 : Character::GetSpeed() * SettingsManager::settings().botsSpeedModification;
}

void Bot::OnGameState() {
  if (state != State::Start) return;
  // Each bot draws its own delay of up to half a second, so the field does not set off as one
  // block.
  Sequence({Delay(Random::Range(0.0f, kMaxStartDelay), [this] { SetState(State::Normal); })});
}

void Bot::OnStart() {
  Character::OnStart();
  DelayedTurn();
}

// A bot rides on past the line.
void Bot::OnFinish() { Events::CharacterFinished.Call(); }

void Bot::OnCrash() {
  Character::OnCrash();
  // The flip was started on the frame node, so it has to be stopped there and not on the bot.
  frame->StopTween(flipTweenName);
  HidePlaceLabel();
}

void Bot::OnGrounded() {
  Character::OnGrounded();
  const float range = SettingsManager::settings().controlRangeX;
  // A landing picks a target anywhere across the road, whereas Turn shifts the old one by at most
  // half a unit unless it has to avoid the player.
  SetTargetOnRoad(Random::Range(-range, range));
  DelayedTurn();
}

void Bot::OnStartFalling() {
  Character::OnStartFalling();
  StopTween(turnTweenName);
  // A flip needs a lucky draw and a raised nose. The slower the bots, the steeper the slope they
  // need: with a speed modification of 0.8 the forward vector's y has to exceed 0.2 / 0.8 = 0.25.
  if (Random::Value() < kFlipChance &&
      frame->transform().forward().y > kFlipSlope / SettingsManager::settings().botsSpeedModification) {
    frame->Sequence(
        {frame->RotateBy(kFlipTime, -360, 0, 0).SetEase(Ease::InOutQuad), frame->Name(flipTweenName)});
  }
}

void Bot::UpdateNormal() {
  Character::UpdateNormal();
  // Only on the ground, as levelling the frame in the air would work against the flip.
  if (IsGrounded()) frame->LerpRotation({}, kLevellingFactor);
}

void Bot::DelayedTurn() {
  // OnStart, OnGrounded and Turn all come here, and stopping the pending turn first keeps a single
  // chain running.
  StopTween(turnTweenName);
  Sequence({Delay(Random::Range(kMinTurnDelay, kMaxTurnDelay), [this] { Turn(); }), Name(turnTweenName)});
}

void Bot::Turn() {
  float target = targetPositionX + Jitter();
  const Player& player = PlayerManager::RequirePlayer();
  const float playerX = player.GetPositionX();
  // A target less than 2 units from a player slower than 0.15 is replaced by one 2 to 3 units to
  // the side of the player, before the clamp to the road.
  if (player.GetSpeed() < kStandingSpeed && std::abs(playerX - target) < kBerth) {
    target = playerX + Sign(playerX - target) * (kBerth + Random::Value());
  }
  SetTargetOnRoad(target);
  DelayedTurn();
}

void Bot::SetTargetOnRoad(float x) {
  // Half the story is the bike's width: with a range of 5 and an extent of 1, a target of 7
  // becomes 4, which keeps the bike's edge within the range and not just its centre.
  const float limit = SettingsManager::settings().controlRangeX - GetBikeExtend();
  targetPositionX = engine::Clamp(x, -limit, limit);
}

void Bot::Push(float sideForce, float forwForce) {
  if (StatesManager::currentState() == StatesManager::State::Menu) return;

  // A weak force still counts as 1: 0.2 becomes 1, while -3 stays -3. With the jitter, a force of
  // 1 moves the target by 7.5 to 22.5 units, and SetTargetOnRoad cuts that off at the edge.
  const float side = Sign(sideForce) * std::max(std::abs(sideForce), 1.0f);
  SetTargetOnRoad(targetPositionX + (side + Jitter()) * kPushDistance);
  // The stronger pull makes the shove abrupt, then eases back to the base value within half a
  // second.
  positionLerpX = kPushLerpX;
  Sequence(
      {TweenField(positionLerpX, basePositionLerpX, kPushTime).SetEase(Ease::OutQuad), Name(pushTweenName)});

  // The speed changes by at least 0.35 and at most 1.7 * 0.35 = 0.595, with the sign of the force,
  // and then eases back to the regular speed.
  currentRegularSpeed +=
      Sign(forwForce) * engine::Clamp(std::abs(forwForce), 1.0f, kMaxForwardForce) * kPushSpeed;
  const float regularSpeed = SettingsManager::settings().playerRegularSpeed;
  Sequence(
      {TweenField(currentRegularSpeed, regularSpeed, kPushTime).SetEase(Ease::OutQuad), Name(pushTweenName)});

  // Once the shove is over, the target moves by up to 3 units either way, so that pushed bots do
  // not all stay lined up at the edge.
  const auto recoil = [this] {
    SetTargetOnRoad(targetPositionX + static_cast<float>(Random::Range(-kPushRecoil, kPushRecoil)));
  };
  Sequence({Delay(kPushTime, recoil), Name(pushTweenName)});
}

void Bot::OnCollisionWithCharacter(Character& other) {
  // Points from the other rider to this bot, so -offset.z is how far the other is ahead. With the
  // bot at z 10, a player at 10.5 has been run into and the bot crashes, while one at 10.2 pushes
  // it. Any contact with the player in which either is off the ground is a crash too.
  const Vector3 offset = GetPosition() - other.GetPosition();
  if (!other.As<Player>()) {
    Push(offset.x, offset.z);
  } else if (!IsGrounded() || !other.IsGrounded() || -offset.z > kRearEndDistance) {
    SetState(State::Crash);
    Events::PlayerCrashedBot.Call();
  } else {
    // The absolute value makes a push by the player speed the bot up, even when the player is
    // slightly ahead.
    Push(offset.x, std::abs(offset.z));
    Events::PlayerPushedBot.Call();
  }
}

void Bot::OnCollisionWithTrampoline(engine::GameObject& object) {
  // Pushes the bot away from the middle of the trampoline. Push raises the small forward force to
  // 1, so the gain is 0.35.
  Push(GetPositionX() - object.transform().position().x, kRampForwardForce);
}

void Bot::UpdateBikeSkin() {
  if (bike->bikeSettings.bikeType != Bike::BikeType::Default) return;
  const auto& firstBike = Managers::BikesManager::GetBikeCellData(0).bikeData;
  // Every bot on a default bike wears the skin of the first store cell, so an empty cell is
  // reported here instead of being dereferenced.
  if (!firstBike) throw engine::NullReferenceError("The first store cell holds no bike for the bots");
  bike->SetSkin(*firstBike);
}

// One of these two runs every frame, so the label is touched only when the crown comes or goes: a tween that
// is restarted every frame never plays.
void Bot::ShowCrown() {
  if (crown->isShowed) return;
  Character::ShowCrown();
  HidePlaceLabel();
}

void Bot::HideCrown() {
  if (!crown->isShowed) return;
  Character::HideCrown();
  ShowPlaceLabel();
}

void Bot::OnPlayerFinished() { HidePlaceLabel(); }

void Bot::UpdatePlaceLabel() {
  const int place = Managers::CharactersManager::GetCharacterPlace(this);
  // The texts are rewritten only when the place changes. The empty optional differs from every
  // place, so the first call always writes.
  if (place == labelledPlace) return;
  labelledPlace = place;
  ShowPlace(*textPlace, place);
  ShowPlace(*textPlaceShadow, place);
}

void Bot::ShowPlaceLabel() { ScalePlaceLabel(1); }

void Bot::HidePlaceLabel() { ScalePlaceLabel(0); }

// Sets the scale without a tween, so a label that was shrunk to 0 is at full size at once.
void Bot::ResetPlaceLabel() { textParent->SetScale(1); }

// The start line stands behind the menus between races, where a place over a head would mean nothing: the
// label is off there, whatever its scale.
void Bot::UpdatePlaceLabelShown() {
  const bool shown = state != State::Start || StatesManager::currentState() == StatesManager::State::Game;
  engine::GameObject& label = textParent->gameObject();
  if (label.activeSelf() != shown) label.SetActive(shown);
}

void Bot::ScalePlaceLabel(float scale) {
  // A show and a hide in quick succession would otherwise both animate the scale.
  textParent->StopTweens();
  textParent->Sequence({textParent->Scale(kLabelTime, scale).SetEase(Ease::OutBack)});
}

}  // namespace Velora::Application::Entities
