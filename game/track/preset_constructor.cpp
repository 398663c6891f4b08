#include "game/track/preset_constructor.h"

#include "game/progression/levels_manager.h"
#include "game/track/collectables.h"
#include "game/track/props.h"
#include "game/track/traffic.h"

namespace Velora::Application::Entities {

namespace {

template <class T>
void DisposeAll(const PresetConstructor::Elements<T>& list) {
  for (const engine::Handle<T>& element : list) {
    if (element) element->Dispose();
  }
}

template <class... Lists>
void DisposeAndEmpty(Lists&... lists) {
  (DisposeAll(lists), ...);
  (lists.clear(), ...);
}

}  // namespace

template <class T>
T& PresetConstructor::Add(Elements<T>& list) {
  T& element = CreateChild<T>();
  list.push_back(&element);
  return element;
}

template <class T>
T& PresetConstructor::Add(Elements<T>& list, const PresetInfo::PRInfo& prInfo) {
  T& element = CreateElement<T>(prInfo);
  list.push_back(&element);
  return element;
}

void PresetConstructor::OnDispose() {
  GenerationItem::OnDispose();
  Clear();
}

void PresetConstructor::GeneratePreset(PresetInfo& presetInfo) {
  Clear();

  for (const auto& info : presetInfo.GetAllMeshesInfo()) Add(generationMeshes).SetMeshInfo(info);
  for (const auto& info : presetInfo.GetAllBoxCollidersInfo())
    Add(generationBoxColliders).SetColliderInfo(info);
  for (const auto& info : presetInfo.GetAllMeshCollidersInfo())
    Add(generationMeshColliders).SetMeshInfo(info);

  for (const auto& pose : presetInfo.GetAllBarriersInfo()) Add(generationBarriers, pose).SwitchMesh();
  for (const auto& pose : presetInfo.GetAllBarrelsInfo()) Add(generationBarrels, pose);

  if (!Managers::LevelsManager::IsPVP()) {
    for (const auto& pose : presetInfo.GetAllCoinsInfo()) Add(generationCoins, pose);
    for (const auto& info : presetInfo.GetAllGemsInfo()) {
      Add(generationGems, info.prInfo).isMultipleReward = info.isMultipleReward;
    }
  }

  for (const auto& pose : presetInfo.GetAllCarSpawnersInfo()) Add(generationCarSpawners, pose);
  for (const auto& pose : presetInfo.GetAllTrainSpawnersInfo()) Add(generationTrainSpawners, pose);

  for (const auto& info : presetInfo.GetAllBoxPresetInfo()) {
    BoxPreset& stack = Add(generationBoxPresets, info.parentInfo);
    for (const auto& pose : info.boxesInfo) Add(generationBoxes, pose).SetParent(&stack, false);
  }

  spawnChance = presetInfo.spawnChance;
  isNotSpawnedNearStartAndFinish = presetInfo.isNotSpawnedNearStartAndFinish;
}

void PresetConstructor::Clear() {
  DisposeAndEmpty(generationMeshes, generationBoxColliders, generationMeshColliders, generationBarriers,
                  generationBarrels, generationCoins, generationGems, generationCarSpawners,
                  generationTrainSpawners, generationBoxes, generationBoxPresets);
}

}  // namespace Velora::Application::Entities
