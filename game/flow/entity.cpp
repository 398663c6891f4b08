/*
 * Ties an entity's pause and resume handlers to the bus between Subscribe and Unsubscribe, with
 * identical bindings so that each removal finds its match.
 */
#include "game/flow/entity.h"

#include "game/flow/events.h"

namespace Velora::Application::Entities {

void Entity::Subscribe() {
  Node::Subscribe();
  Events::Pause += Bind<&Entity::OnPause>(this);
  Events::Resume += Bind<&Entity::OnResume>(this);
}

void Entity::Unsubscribe() {
  Node::Unsubscribe();
  Events::Pause -= Bind<&Entity::OnPause>(this);
  Events::Resume -= Bind<&Entity::OnResume>(this);
}

}  // namespace Velora::Application::Entities
