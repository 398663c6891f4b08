/*
 * Measures, raises and scales the items that make up the track, and decides whether a finish shows
 * its gift.
 */
#include "game/track/generation_item.h"

#include "engine/render/renderer.h"
#include "game/progression/counter_manager.h"
#include "game/progression/gift_manager.h"
#include "game/progression/levels_manager.h"
#include "game/track/collectables.h"

namespace Velora::Application::Entities {

void GenerationItem::OnAwake() {
  // Measured before the scale is applied, since GetLength multiplies by it: a depth of 10 gives a
  // length of 6.
  CalculateBounds();
  SetPositionY(kHeight);
  SetScale(kScale);
}

void GenerationItem::CalculateBounds() {
  gameObject().ForEachInChildren<engine::Renderer>(
      engine::Inactive::Skip,
      [this](engine::Renderer& renderer) { bounds = engine::Enclose(bounds, renderer.bounds()); });
}

void GenerationItemFinish::OnCreate() {
  GenerationItem::OnCreate();
  constexpr int kLevelsPerGift = 3;
  const int level = Managers::CounterManager::values().level;
  GiftBox& gift = engine::NotNull(giftBox, "The gift box of the finish");
  // Levels 3, 6 and 9 qualify; 0 is ruled out by hand because it too divides evenly.
  if (level > 0 && level % kLevelsPerGift == 0 && !Managers::LevelsManager::IsPVP() &&
      !Managers::GiftManager::isGiftReceived()) {
    gift.Activate();
  } else {
    // A reused finish may still have its gift active from an earlier level.
    gift.Deactivate();
  }
}

void GenerationItemFinish::Subscribe() {
  GenerationItem::Subscribe();
  SubscribeChildren();
}

void GenerationItemFinish::Unsubscribe() {
  GenerationItem::Unsubscribe();
  UnsubscribeChildren();
}

}  // namespace Velora::Application::Entities
