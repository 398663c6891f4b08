/*
 * Makes a bot the boss of a duel, with a speed that depends on its distance from the player. Its
 * coin emitter starts 5 seconds after the boss moves off and is set to give nothing at the finish.
 */
#include "game/race/bot_pvp.h"

#include <cmath>
#include <limits>

#include "game/flow/events.h"
#include "game/progression/pvp_manager.h"
#include "game/race/bike.h"
#include "game/race/coin_emitter.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"

namespace Velora::Application::Entities {
namespace {

constexpr float kEmitterDelay = 5;

}  // namespace

void BotPVP::OnCreate() {
  Bot::OnCreate();
  minSpeed = defaultMinSpeed;
  maxSpeed = defaultMaxSpeed;
  coinEmitter->SetEnabled(false);
}

void BotPVP::StartMove() {
  Character::StartMove();
  Sequence({Delay(kEmitterDelay, [this] { coinEmitter->SetEnabled(true); })});
}

float BotPVP::advantageZ() const {
  return GetPositionZ() - Managers::PlayerManager::RequirePlayer().GetPositionZ();
}

float BotPVP::GetSpeed() const {
  if (IsTooFarAhead()) return 0;
  // Level with the player it rides at maxSpeed, and at maxAdvantage it is down to minSpeed. With a
  // maxAdvantage of 15, a distance of 7.5 gives the middle of the two.
  return Character::GetSpeed() * engine::Lerp(maxSpeed, minSpeed, std::abs(advantageZ() / maxAdvantage));
}

void BotPVP::DecreaseMaxAdvantageBy(float value) {
  maxAdvantage -= value;
  // GetSpeed divides by this value, and 0 / 0 would make the speed NaN. Five boosts of 3 take 15
  // to exactly 0.
  if (maxAdvantage == 0) maxAdvantage = std::numeric_limits<float>::denorm_min();
}

void BotPVP::OnCollisionWithCharacter(Character& other) {
  const Vector3 offset = other.GetPosition() - GetPosition();
  // Contact pushes the boss instead of crashing it.
  Push(offset.x, std::abs(offset.z));
  Events::PlayerPushedBot.Call();
}

void BotPVP::OnFinish() {
  Bot::OnFinish();
  coinEmitter->mode = CoinEmitter::RewardType::None;
}

// The boss rides the bike that the duel awards.
const std::type_info& BotPVP::GetBikeType() const {
  return BikeClassByName(Managers::PVPManager::GetCurrentRewardBike().bikeType);
}

}  // namespace Velora::Application::Entities
