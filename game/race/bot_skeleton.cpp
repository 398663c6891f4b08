#include "game/race/bot_skeleton.h"

#include "game/race/character.h"

namespace Velora::Application::Entities {

void BotSkeleton::Subscribe() {
  Entity::Subscribe();
  engine::NotNull(character, "The rider of a bot's body").stateStart +=
      {this, &BotSkeleton::OnCharacterStateStart};
}

void BotSkeleton::Unsubscribe() {
  Entity::Unsubscribe();
  if (character) character->stateStart -= {this, &BotSkeleton::OnCharacterStateStart};
}

}  // namespace Velora::Application::Entities
