/*
 * Places the world and colours the background for a location, at once when the map opens and over
 * worldScrollTime when a scroll is requested. Both paths look up the position and the colour by
 * location type in two tables with the same field names. The colour goes through the background
 * renderer's property block, which OnAwake has to find before the events arrive. A scroll ends by
 * calling LocationScrollFinished.
 */
#include "game/ui/map_scene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/flow/events.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/character_preview.h"
#include "game/progression/locations_manager.h"

namespace Velora::Application::Entities {

using Managers::Location;

namespace {

// The id is made on the first call and reused after it, so nothing is built during static
// initialization.
const engine::PropertyId& BaseColor() {
  static const engine::PropertyId id("_BaseColor");
  return id;
}

// Being noreturn, it lets the default case of LocationField end without a value.
[[noreturn]] void Unknown() { throw std::invalid_argument("It seems you have pass unknown location"); }

// One switch serves both tables: Beach gives positions.beach or colors.beach, depending on the
// argument. A new location needs a field in both structs and a case here, or its lookup throws.
template <class Table>
auto& LocationField(Table& table, Location::Type type) {
  switch (type) {
    case Location::Type::NewYork: return table.newyork;
    case Location::Type::Beach: return table.beach;
    case Location::Type::Bridge: return table.bridge;
    case Location::Type::Forest: return table.forest;
    case Location::Type::WildWest: return table.wildwest;
    case Location::Type::Egypt: return table.egypt;
    case Location::Type::Moon: return table.moon;
    case Location::Type::Cave: return table.cave;
    case Location::Type::UnderConstruction: return table.underconstruction;
    default: Unknown();
  }
}

}  // namespace

void MapScene::OnAwake() {
  Element::OnAwake();
  // A renderer that is already set wins over the lookup. With neither, the block stays null and
  // the colour methods do without it.
  if (background && !backgroundRenderer)
    backgroundRenderer = background->gameObject().GetComponent<engine::Renderer>();
  if (backgroundRenderer) materialPropertyBlock = &backgroundRenderer->propertyBlock;
}

void MapScene::Subscribe() {
  Element::Subscribe();
  SubscribeChildren();
  Events::MapState += Bind<&MapScene::OnMapState>(this);
  Events::MenuState += Bind<&MapScene::OnMenuState>(this);
  Events::LocationScrollRequest += Bind<&MapScene::OnLocationScrollRequest>(this);
}

void MapScene::Unsubscribe() {
  Element::Unsubscribe();
  UnsubscribeChildren();
  Events::MapState -= Bind<&MapScene::OnMapState>(this);
  Events::MenuState -= Bind<&MapScene::OnMenuState>(this);
  Events::LocationScrollRequest -= Bind<&MapScene::OnLocationScrollRequest>(this);
}

float MapScene::GetTargetPosition(Location::Type type) const { return LocationField(positions, type); }

Rgba MapScene::GetTargetColor(Location::Type type) const { return LocationField(colors, type); }

// Jumps without a tween. The preview is optional, but the world node must be set.
void MapScene::OnMapState() {
  Activate();
  const Location::Type type = Managers::LocationsManager::GetCurrentLocation().GetType();
  world->SetPositionZ(GetTargetPosition(type));
  SetBackgroundColor(GetTargetColor(type));
  if (characterPreview) characterPreview->SetBikeSkin(Managers::BikesManager::GetCurrentPlayerBikeData());
}

void MapScene::OnLocationScrollRequest(Location* location) {
  const Location::Type type = engine::NotNull(location, "The location to scroll to").GetType();
  // Both lookups come before the tweens are touched, so an unknown type throws while the world
  // still moves as before.
  const float z = GetTargetPosition(type);
  blendTo_ = GetTargetColor(type);
  blendFrom_ = GetBackgroundColor();
  // An earlier slide must stop first, or two moves would set the world's position together.
  world->StopTweens();
  world->Sequence({world->Move(worldScrollTime, 0, 0, z).SetEase(Ease::InOutCubic)});
  Sequence({
      Value(worldScrollTime, 0, 1, [this](float value) { BlendBackground(value); }),
      Finish([] { Events::LocationScrollFinished.Call(); }),
  });
}

// Each channel is mixed on its own: red going from 0.2 to 0.6 is 0.3 at a value of 0.25. The clamp
// keeps a value outside 0 to 1 from passing either end colour.
void MapScene::BlendBackground(float value) {
  const float t = std::clamp(value, 0.0f, 1.0f);
  SetBackgroundColor(
      {blendFrom_.r + (blendTo_.r - blendFrom_.r) * t, blendFrom_.g + (blendTo_.g - blendFrom_.g) * t,
       blendFrom_.b + (blendTo_.b - blendFrom_.b) * t, blendFrom_.a + (blendTo_.a - blendFrom_.a) * t});
}

void MapScene::SetBackgroundColor(Rgba color) {
  if (materialPropertyBlock) materialPropertyBlock->SetColor(BaseColor(), color);
}

// Without a block there is no colour to read, so a blend would start from clear;
// SetBackgroundColor then ignores the result anyway.
Rgba MapScene::GetBackgroundColor() const {
  return materialPropertyBlock ? materialPropertyBlock->GetColor(BaseColor()) : Rgba::Clear();
}

}  // namespace Velora::Application::Entities
