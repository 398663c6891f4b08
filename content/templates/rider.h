#pragma once

namespace Velora::Application::Entities {
class Character;
}

namespace Velora::Content {

// The recipe piece that every racer starts with. Puts the rider's object on the Character layer, gives it a
// kinematic body and makes `rider.frame` with its capsule. The skeleton and the crown are the caller's to
// add.
void AddRiderBody(Application::Entities::Character& rider);

// The Player, Point and CharacterCollider templates.
void RegisterRiders();

}  // namespace Velora::Content
