/*
 * Hooks the body to its rider's stateStart event, so character must be set before Subscribe.
 */
#include "game/race/bot_skeleton.h"

#include "game/race/character.h"

namespace Velora::Application::Entities {

void BotSkeleton::Subscribe() {
  Entity::Subscribe();
  engine::NotNull(character, "The rider of a bot's body").stateStart +=
      Bind<&BotSkeleton::OnCharacterStateStart>(this);
}

void BotSkeleton::Unsubscribe() {
  Entity::Unsubscribe();
  // A rider that is already gone is tolerated here.
  if (character) character->stateStart -= Bind<&BotSkeleton::OnCharacterStateStart>(this);
}

}  // namespace Velora::Application::Entities
