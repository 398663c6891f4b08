/*
 * Declares access to the sprites of one resource folder, as a whole list or singly by name.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "framework/core/static_class.h"

namespace Velora::Managers {

class SpritesManager : public StaticClass<SpritesManager> {
 public:
  static constexpr const char* spritesFolderName = "Sprites";

  // A reference to the stored list, not a copy, whereas the lookup by name returns its own
  // shared_ptr.
  static const std::vector<std::shared_ptr<engine::Sprite>>& GetSprites();
  // Throws std::out_of_range for an unknown name.
  static std::shared_ptr<engine::Sprite> GetSpritesByName(std::string_view name);

 private:
  friend StaticClass;
  static void StaticInit();
};

}  // namespace Velora::Managers
