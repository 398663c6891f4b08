/*
 * Passes bots that enter the trigger on to the player as hits. The player's events switch the
 * collider on in the normal state and off after a crash or a finish, so the area has to sit below
 * a Player and share its object with a collider.
 */
#include "game/race/bot_hit_area.h"

#include "engine/physics/collider.h"
#include "game/progression/levels_manager.h"
#include "game/race/bot.h"
#include "game/race/player.h"

namespace Velora::Application::Entities {

void BotHitArea::OnAwake() {
  player = &engine::NotNull(gameObject().GetComponentInParent<Player>(), "The player above a hit area");
  collider = &gameObject().RequireComponent<engine::Collider>();
}

void BotHitArea::Subscribe() {
  Node::Subscribe();
  player->stateNormal += Bind<&BotHitArea::EnableCollider>(this);
  player->stateCrash += Bind<&BotHitArea::DisableCollider>(this);
  player->stateFinish += Bind<&BotHitArea::DisableCollider>(this);
}

void BotHitArea::Unsubscribe() {
  Node::Unsubscribe();
  player->stateNormal -= Bind<&BotHitArea::EnableCollider>(this);
  player->stateCrash -= Bind<&BotHitArea::DisableCollider>(this);
  player->stateFinish -= Bind<&BotHitArea::DisableCollider>(this);
}

void BotHitArea::OnTriggerEnter(engine::Collider& other) {
  // The collider may belong to a child of the bot, so the search goes up the hierarchy. Other
  // objects give null and are ignored.
  Bot* bot = other.gameObject().GetComponentInParent<Bot>();
  // Checked on entry only: a bot that enters while the player is in the air is not reported when
  // the player lands.
  if (bot && player->IsGrounded() && Managers::LevelsManager::IsRegular()) player->BotHit(*bot);
}

void BotHitArea::EnableCollider() { collider->SetEnabled(true); }

void BotHitArea::DisableCollider() { collider->SetEnabled(false); }

}  // namespace Velora::Application::Entities
