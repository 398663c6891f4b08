#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "game/flow/entity.h"

namespace engine {
class Animator;
}

namespace Velora::Application::Entities {

// A row of arrows along which a highlight runs.
class ArrowsPreset : public Entity {
 public:
  void OnAwake() override;
  void OnEnable() override;

  virtual void StartArrowsAnimation();
  // Lights the arrow and fades it back.
  virtual void AnimateSingleArrow(int index);

  std::vector<Node*> arrows;  // each with a renderer
  Rgba defaultColor;
  Rgba highlightColor;
  std::vector<engine::PropertyBlock> propertyBlocks;

 private:
  void Paint(int index, Rgba color);

  int nextArrow = 0;
};

// A spectator, with another idle animation and other colours each time it is shown.
class CrowdBot : public Entity {
 public:
  static constexpr std::array<std::string_view, 5> kTextures{
      "Textures/Bots/ColorBot.1", "Textures/Bots/ColorBot.2", "Textures/Bots/ColorBot.3",
      "Textures/Bots/ColorBot.4", "Textures/Bots/ColorBot.5"};

  void OnAwake() override;
  void OnEnable() override;

  engine::Animator* animator = nullptr;
  engine::Renderer* renderer = nullptr;
  engine::PropertyBlock block;

 private:
  // Held from the start, so that no showing builds one, nor does a change of location drop one.
  std::array<std::shared_ptr<engine::Texture>, kTextures.size()> textures;
};

}  // namespace Velora::Application::Entities
