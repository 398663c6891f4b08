#include "game/flow/entity.h"

#include "game/flow/events.h"

namespace Velora::Application::Entities {

void Entity::Subscribe() {
  Node::Subscribe();
  Events::Pause += {this, &Entity::OnPause};
  Events::Resume += {this, &Entity::OnResume};
}

void Entity::Unsubscribe() {
  Node::Unsubscribe();
  Events::Pause -= {this, &Entity::OnPause};
  Events::Resume -= {this, &Entity::OnResume};
}

}  // namespace Velora::Application::Entities
