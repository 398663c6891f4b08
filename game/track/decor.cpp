/*
 * Animates the scenery: a highlight runs along a row of arrows, and spectators get a random idle
 * state and texture whenever they are enabled. The row's own looping sequence picks the next
 * arrow, while each fade runs on the arrow's node, so the two can be stopped separately. Colours
 * and textures go through property blocks.
 */
#include "game/track/decor.h"

#include "engine/anim/animator.h"
#include "engine/render/renderer.h"
#include "framework/helpers/collections.h"

namespace Velora::Application::Entities {

namespace {

constexpr float kArrowInterval = 0.1f;
constexpr float kArrowFadeTime = 0.2f;

constexpr std::array<std::string_view, 7> kIdleStates{"Idle_bot_1", "Idle_bot_2", "Idle_bot_3", "Idle_bot_4",
                                                      "Idle_bot_5", "Idle_bot_6", "Idle_bot_7"};

}  // namespace

void ArrowsPreset::OnAwake() {
  // Paint indexes the blocks with a checked lookup, so there must be one for each arrow before the
  // first call.
  propertyBlocks.resize(arrows.size());
  for (int i = 0; i < std::ssize(arrows); ++i) Paint(i, defaultColor);
}

void ArrowsPreset::OnEnable() {
  Entity::OnEnable();
  StartArrowsAnimation();
}

void ArrowsPreset::StartArrowsAnimation() {
  // With no arrows the first step would look up index 0 and throw.
  if (arrows.empty()) return;
  nextArrow = 0;
  Sequence({Finish([this] {
              AnimateSingleArrow(nextArrow);
              // Five arrows give 0, 1, 2, 3, 4 and then 0 again, one pass every 0.5 seconds.
              if (++nextArrow == std::ssize(arrows)) nextArrow = 0;
            }),
            Delay(kArrowInterval), Loops()});
}

void ArrowsPreset::AnimateSingleArrow(int index) {
  Node& arrow = *arrows.at(index);
  // A fade lasts 0.2 seconds and a step 0.1, so in a row of one the arrow is lit again before its
  // last fade has ended.
  arrow.StopTweens();
  Paint(index, defaultColor);
  arrow.Sequence({arrow.Value(kArrowFadeTime, 0, 1, [this, index](float value) {
    Paint(index, engine::Lerp(highlightColor, defaultColor, value));
  })});
}

void ArrowsPreset::Paint(int index, Rgba color) {
  static const engine::PropertyId kBaseColor(materialColorValue);
  engine::PropertyBlock& block = propertyBlocks.at(index);
  block.SetColor(kBaseColor, color);
  arrows[index]->gameObject().RequireComponent<engine::Renderer>().propertyBlock = block;
}

void CrowdBot::OnAwake() {
  animator = gameObject().GetComponentInChildren<engine::Animator>();
  renderer = gameObject().GetComponentInChildren<engine::Renderer>();
  for (size_t i = 0; i < kTextures.size(); ++i)
    textures[i] = engine::Resources::Load<engine::Texture>(kTextures[i]);
}

void CrowdBot::OnEnable() {
  static const engine::PropertyId kMainTexture("_MainTex");
  Entity::OnEnable();
  engine::NotNull(animator, "The animator of a spectator").Play(Extensions::Random(kIdleStates));
  // Starts from the renderer's own block, so that assigning it back changes the texture and keeps
  // its other properties.
  block = engine::NotNull(renderer, "The renderer of a spectator").propertyBlock;
  block.SetTexture(kMainTexture, engine::Resources::Load<engine::Texture>(Extensions::Random(kTextures)));
  renderer->propertyBlock = block;
}

}  // namespace Velora::Application::Entities
