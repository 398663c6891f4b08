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

  // How many of each element records place: those of one record, the most of several, or a total.
  struct Room {
    static Room Of(const PresetInfo& record);
    // Each count to the larger of the two.
    void Raise(const Room& other);
    // Each count plus `times` the other's; the most boxes on one stack to the larger.
    void Add(const Room& other, size_t times);
    // Of a chunk, a box on its way to its stack included.
    size_t Children() const;

    size_t meshes = 0, boxColliders = 0, meshColliders = 0, coins = 0, gems = 0, carSpawners = 0,
           trainSpawners = 0, boxPresets = 0, boxes = 0, barriers = 0, barrels = 0;
    size_t boxesPerStack = 0;  // besides a stack's own parts
  };

  // Building a chunk from a record within `most` grows no list: every chunk and box stack keeps that room,
  // chunks made later included.
  static void MakeRoom(const Room& most);
  // Idle clones for `chunks` chunks and the elements `out` counts, so that they can all be out at once
  // without cloning in play.
  static void ReserveClones(const Room& out, size_t chunks);

  void OnAwake() override;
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
  static Room& room();
  void Reserve();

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

  size_t ownChildren = 0;  // those of the template
};

}  // namespace Velora::Application::Entities
