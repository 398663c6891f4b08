/*
 * Keeps two flags that events raise. Reset lowers only the collected one; a received gift stays
 * marked until FinishState comes with the level won, which lowers both.
 */
#include "game/progression/gift_manager.h"

#include "game/flow/events.h"
#include "game/progression/levels_manager.h"

namespace Velora::Application::Managers {

void GiftManager::StaticInit() {
  Events::Reset += &OnReset;
  Events::PlayerGiftBoxCollected += &OnPlayerGiftBoxCollected;
  Events::GiftReceived += &OnGiftReceived;
  Events::FinishState += &OnFinishState;
}

void GiftManager::OnFinishState() {
  if (LevelsManager::currentLevelSucceed()) isGiftBoxCollected() = isGiftReceived() = false;
}

}  // namespace Velora::Application::Managers
