/*
 * Settles what happens when the player's rider touches something. Obstacles crash the rider,
 * ground and trampolines depend on the pose, and pickups play their collect animation and then
 * raise their events, with coins and gems also added to the level's counters. Hits on bots are
 * rationed by a counter and a running-swing flag, both kept on the player between contacts.
 */
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/flow/events.h"
#include "game/flow/layers.h"
#include "game/progression/counter_manager.h"
#include "game/race/bot.h"
#include "game/race/player.h"
#include "game/track/collectables.h"

namespace Velora::Application::Entities {

using engine::Random;
using Managers::CounterManager;

namespace {

constexpr int kMostGems = 4;
// From the start of the swing until it lands.
constexpr float kHitDelay = 0.2f;
// Every third or fourth bot in reach is hit.
constexpr int kFewestContactsPerHit = 3;
constexpr int kMostContactsPerHit = 4;

void AddGems(int count) {
  CounterManager::AddLevelGems(count);
  Events::PlayerGemCollected.Call(count);
}

}  // namespace

void Player::OnCollisionWithObstacle(engine::GameObject&) { SetState(State::Crash); }

void Player::OnCollisionWithGround(engine::GameObject&) { OnFirstGroundTouching(); }

void Player::OnCollisionWithTrampoline(engine::GameObject&) {
  // A trampoline can crash only a rider who arrives from the air in a bad pose; riding onto one is
  // harmless.
  if (!IsGrounded() && CheckDeathLandingCondition()) SetState(State::Crash);
}

void Player::OnCollisionWithMisc(Node* node) {
  Character::OnCollisionWithMisc(node);
  Events::PlayerCollidedWithBox.Call();
}

void Player::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().layer() == Layer::kObstacles) SetState(State::Crash);
  Node* node = other.gameObject().GetComponentInParent<Node>();
  if (!node) return;
  if (Coin* coin = node->As<Coin>()) {
    OnTriggerEnterWithCoin(*coin);
  } else if (Gem* gem = node->As<Gem>()) {
    gem->isMultipleReward ? OnTriggerEnterWithGemMultiple(*gem) : OnTriggerEnterWithGem(*gem);
  } else if (GiftBox* giftBox = node->As<GiftBox>()) {
    OnTriggerEnterWithGiftBox(*giftBox);
  }
}

void Player::OnTriggerEnterWithCoin(Coin& coin) {
  coin.AnimateCollect();
  CounterManager::AddLevelCoins(1);
  Events::PlayerCoinCollected.Call();
}

void Player::OnTriggerEnterWithGem(Gem& gem) {
  gem.AnimateCollect();
  AddGems(1);
}

void Player::OnTriggerEnterWithGemMultiple(Gem& gem) {
  gem.AnimateCollect();
  // The range leaves out its upper end, so the + 1 makes four gems possible.
  AddGems(Random::Range(1, kMostGems + 1));
}

void Player::OnTriggerEnterWithGiftBox(GiftBox& giftBox) {
  giftBox.AnimateCollect();
  Events::PlayerGiftBoxCollected.Call();
}

void Player::BotHit(Bot& bot) {
  if (!isHitAnimation && hitCounter <= 0) {
    StartHitAnimation(engine::Sign(bot.GetPositionX() - GetPositionX()));
    Events::PlayerHitStarted.Call();
    isHitAnimation = true;
    // The bot may be gone before the swing lands, so the handle is tested first; the events are
    // raised and the flag is cleared either way.
    Sequence({Delay(kHitDelay, [this, victim = engine::Handle<Bot>(&bot)] {
      if (victim) victim->SetState(State::Crash);
      Events::PlayerCrashedBot.Call();
      Events::PlayerHitBot.Call();
      isHitAnimation = false;
    })});
    hitCounter = Random::Range(kFewestContactsPerHit, kMostContactsPerHit + 1);
  }
  // The hit itself counts as a contact. With a draw of 3 the counter leaves here at 2, the next
  // two contacts bring it to 0, and the one after them hits again.
  --hitCounter;
}

}  // namespace Velora::Application::Entities
