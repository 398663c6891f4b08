#pragma once

namespace engine {
class GameObject;
}

namespace Velora::Application::Entities {
class Crown;
}

namespace Velora::Content {

// Recipe pieces: a hidden crown as a new child of `rider`, floating over its head.
Application::Entities::Crown& AddCrown(engine::GameObject& rider);
// The duel's, a TokenCrown.
Application::Entities::Crown& AddTokenCrown(engine::GameObject& rider);

// The meshes of both.
void RegisterCrowns();

}  // namespace Velora::Content
