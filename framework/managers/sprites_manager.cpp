/*
 * Keeps the sprites in one file-local NamedAssets, which StaticInit fills; both getters call
 * EnsureInit before reading it, so neither depends on an earlier call.
 */
#include "framework/managers/sprites_manager.h"

#include "framework/managers/named_assets.h"

namespace Velora::Managers {

namespace {
NamedAssets<engine::Sprite> sprites("Sprite");
}

void SpritesManager::StaticInit() { sprites.Load(spritesFolderName); }

const std::vector<std::shared_ptr<engine::Sprite>>& SpritesManager::GetSprites() {
  EnsureInit();
  return sprites.All();
}

std::shared_ptr<engine::Sprite> SpritesManager::GetSpritesByName(std::string_view name) {
  EnsureInit();
  return sprites.Get(name);
}

}  // namespace Velora::Managers
