#include "game/audio/sound_translator.h"

#include "framework/core/director.h"
#include "game/flow/events.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"

namespace Velora::Application::Entities {

engine::Transform* SoundTranslator::playerTransform() {
  Player* player = Managers::PlayerManager::player();
  return player ? &player->transform() : nullptr;
}

// The sound manager hangs the zone's loop on it, which must not grow the list of children in play.
void SoundTranslator::OnAwake() {
  Entity::OnAwake();
  transform().ReserveChildren(1);
}

void SoundTranslator::OnCreate() {
  Entity::OnCreate();
  isPlayerInZone = false;
}

void SoundTranslator::OnDispose() {
  Events::PlayerLeftSoundTranslator.Call(this);
  Entity::OnDispose();
}

void SoundTranslator::OnFrame() {
  if (!Directors::Director::IsApplicationStarted()) return;
  const engine::Transform* player = playerTransform();
  if (!player) return;
  const float distance = (player->position() - transform().position()).Length();
  // Exactly at the edge nothing changes, either way.
  if (isPlayerInZone && distance > activationDistance) {
    isPlayerInZone = false;
    Events::PlayerLeftSoundTranslator.Call(this);
  } else if (!isPlayerInZone && distance < activationDistance) {
    isPlayerInZone = true;
    Events::PlayerReachedSoundTranslator.Call(this);
  }
}

}  // namespace Velora::Application::Entities
