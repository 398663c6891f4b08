#pragma once

#include "engine/core/game_object.h"

// What an editor would have authored: project settings, generated assets, templates and the main scene.
namespace Velora::Content {

// Registers every asset and template; nothing is built until it is first loaded.
void Register();

void BuildMainScene(engine::GameObject& root);

}  // namespace Velora::Content
