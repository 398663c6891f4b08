#pragma once

#include "game/progression/character_preview.h"

namespace Velora::Content {

// A posing rider as a new child of `parent`, drawn on its layer. It has no bike until SetBikeSkin.
Application::Entities::CharacterPreview& AddCharacterPreview(
    engine::GameObject& parent, Application::Entities::CharacterPreview::PreviewSettingsType type);

// "Prefabs/Showcase/": CloakroomScene, ModelImgDrawer, and the StoreBike and DailyBike that scenes nest.
void RegisterShowcase();

}  // namespace Velora::Content
