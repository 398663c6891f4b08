#pragma once

#include <vector>

#include "framework/managers/pools_manager.h"
#include "game/track/generation_item.h"
#include "game/track/preset_element.h"

namespace Velora::Application::Entities {

class Barrel;
class Barrier;
class Box;
class BoxPreset;
class CarSpawner;
class Coin;
class Gem;
class TrainSpawner;

// One chunk of track, built from a record out of pooled elements.
class PresetConstructor : public GenerationItem {
 public:
  // An element that something else returns to its pool reads as null from then on, so the chunk never
  // disposes one that has since been handed out elsewhere.
  template <class T>
  using Elements = std::vector<engine::Handle<T>>;

  static constexpr float kLength = 50.4f;

  void OnDispose() override;
  int GetPoolStartElementsCount() const override { return 4; }
  Vector3 GetSize() const override { return {0, 0, kLength}; }

  // Replaces whatever the chunk held. A duel's chunks have no coins and gems.
  void GeneratePreset(PresetInfo& presetInfo);
  void Clear();

  template <class T>
  T& CreateElement(const PresetInfo::PRInfo& prInfo) {
    T& element = CreateChild<T>();
    element.transform().SetLocalPosition(prInfo.position);
    element.transform().SetLocalRotation(prInfo.rotation);
    return element;
  }

  Elements<GenerationMesh> generationMeshes;
  Elements<GenerationBoxCollider> generationBoxColliders;
  Elements<GenerationMeshCollider> generationMeshColliders;
  Elements<Coin> generationCoins;
  Elements<Gem> generationGems;
  Elements<CarSpawner> generationCarSpawners;
  Elements<TrainSpawner> generationTrainSpawners;
  Elements<BoxPreset> generationBoxPresets;
  Elements<Box> generationBoxes;
  Elements<Barrier> generationBarriers;
  Elements<Barrel> generationBarrels;

 private:
  template <class T>
  T& CreateChild() {
    T& element = Velora::Managers::PoolsManager::CreateElement<T>();
    element.SetParent(this, false);
    return element;
  }
  template <class T>
  T& Add(Elements<T>& list);
  template <class T>
  T& Add(Elements<T>& list, const PresetInfo::PRInfo& prInfo);
};

}  // namespace Velora::Application::Entities
