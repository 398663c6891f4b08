/*
 * Builds a chunk of track by drawing clones from the pools, parenting them to the chunk and
 * keeping a handle to each in a list; it takes the chunk down by disposing whatever those lists
 * still reach. GeneratePreset clears first, so a chunk can be rebuilt in place. Capacity is
 * handled apart from building: records are counted into a Room, the largest counts live in one
 * static Room shared by the chunks, and each chunk reserves its lists and child slots from it on
 * waking and again whenever MakeRoom runs.
 */
#include "game/track/preset_constructor.h"

#include <algorithm>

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

// Disposes the elements of every list, in argument order, before emptying any list. Clearing a
// vector keeps its capacity, so the room made by Reserve survives a rebuild.
template <class... Lists>
void DisposeAndEmpty(Lists&... lists) {
  (DisposeAll(lists), ...);
  (lists.clear(), ...);
}

template <class T>
void ForEachClone(void (*visit)(T&)) {
  if (!Velora::Managers::PoolsManager::HasPool<T>()) return;
  for (Node* clone : Velora::Managers::PoolsManager::GetPool<T>().GetElements()) visit(*clone->As<T>());
}

template <class T>
void ReservePool(size_t count) {
  if (Velora::Managers::PoolsManager::HasPool<T>())
    Velora::Managers::PoolsManager::GetPool<T>().Reserve(static_cast<int>(count));
}

// Applies `combine` to each pair of counts of two rooms.
template <class Visitor>
void ForEachCount(PresetConstructor::Room& room, const PresetConstructor::Room& other, Visitor combine) {
  // Raise and Add both go through this list of member pointers, so a count missing here would
  // silently stay unchanged in both.
  for (auto field : {&PresetConstructor::Room::meshes, &PresetConstructor::Room::boxColliders,
                     &PresetConstructor::Room::meshColliders, &PresetConstructor::Room::coins,
                     &PresetConstructor::Room::gems, &PresetConstructor::Room::carSpawners,
                     &PresetConstructor::Room::trainSpawners, &PresetConstructor::Room::boxPresets,
                     &PresetConstructor::Room::boxes, &PresetConstructor::Room::barriers,
                     &PresetConstructor::Room::barrels}) {
    combine(room.*field, other.*field);
  }
  // Stays a maximum even when counts are added up, because it sizes a single stack and not a
  // total.
  room.boxesPerStack = std::max(room.boxesPerStack, other.boxesPerStack);
}

}  // namespace

PresetConstructor::Room PresetConstructor::Room::Of(const PresetInfo& record) {
  Room room{.meshes = record.meshesInfo.size(),
            .boxColliders = record.boxCollidersInfo.size(),
            .meshColliders = record.meshCollidersInfo.size(),
            .coins = record.coinsInfo.size(),
            .gems = record.gemsInfo.size(),
            .carSpawners = record.carSpawnersInfo.size(),
            .trainSpawners = record.trainSpawnersInfo.size(),
            .boxPresets = record.boxPresetsInfo.size(),
            .barriers = record.barriersInfo.size(),
            .barrels = record.barrelsInfo.size()};
  // Boxes are nested in their stacks and need a count of their own: stacks of 3 and 5 boxes give
  // boxPresets 2, boxes 8 and boxesPerStack 5.
  for (const auto& stack : record.boxPresetsInfo) {
    room.boxes += stack.boxesInfo.size();
    room.boxesPerStack = std::max(room.boxesPerStack, stack.boxesInfo.size());
  }
  return room;
}

void PresetConstructor::Room::Raise(const Room& other) {
  ForEachCount(*this, other, [](size_t& count, size_t more) { count = std::max(count, more); });
}

// For example, a record with 4 coins added 3 times raises the coin count by 12.
void PresetConstructor::Room::Add(const Room& other, size_t times) {
  ForEachCount(*this, other, [times](size_t& count, size_t more) { count += more * times; });
}

// Boxes need one slot between them, not one each: GeneratePreset moves a box under its stack
// before it creates the next. Two stacks with 8 boxes take 3 slots, two for the stacks and one for
// the box in passing.
size_t PresetConstructor::Room::Children() const {
  return meshes + boxColliders + meshColliders + coins + gems + carSpawners + trainSpawners + boxPresets +
         barriers + barrels + (boxes > 0 ? 1 : 0);
}

// Created on first use and changed by MakeRoom alone, which only raises it, so the shared room
// never shrinks.
PresetConstructor::Room& PresetConstructor::room() {
  static Room largest;
  return largest;
}

// The shared room must be raised before the visits, since both visitors read it through room().
// They capture nothing, because ForEachClone takes plain function pointers.
void PresetConstructor::MakeRoom(const Room& most) {
  room().Raise(most);
  ForEachClone<PresetConstructor>([](PresetConstructor& chunk) { chunk.Reserve(); });
  ForEachClone<BoxPreset>([](BoxPreset& stack) { stack.ReserveBoxes(room().boxesPerStack); });
}

// The number of chunks comes separately because a Room counts only what chunks contain. A type
// without a pool is passed over by ReservePool.
void PresetConstructor::ReserveClones(const Room& out, size_t chunks) {
  ReservePool<PresetConstructor>(chunks);
  ReservePool<GenerationMesh>(out.meshes);
  ReservePool<GenerationBoxCollider>(out.boxColliders);
  ReservePool<GenerationMeshCollider>(out.meshColliders);
  ReservePool<Barrier>(out.barriers);
  ReservePool<Barrel>(out.barrels);
  ReservePool<Coin>(out.coins);
  ReservePool<Gem>(out.gems);
  ReservePool<CarSpawner>(out.carSpawners);
  ReservePool<TrainSpawner>(out.trainSpawners);
  ReservePool<BoxPreset>(out.boxPresets);
  ReservePool<Box>(out.boxes);
}

// Reserving a vector never lowers its capacity, so calling this again after room() has grown only
// adds to what the lists have.
void PresetConstructor::Reserve() {
  const Room& most = room();
  generationMeshes.reserve(most.meshes);
  generationBoxColliders.reserve(most.boxColliders);
  generationMeshColliders.reserve(most.meshColliders);
  generationCoins.reserve(most.coins);
  generationGems.reserve(most.gems);
  generationCarSpawners.reserve(most.carSpawners);
  generationTrainSpawners.reserve(most.trainSpawners);
  generationBoxPresets.reserve(most.boxPresets);
  generationBoxes.reserve(most.boxes);
  generationBarriers.reserve(most.barriers);
  generationBarrels.reserve(most.barrels);
  transform().ReserveChildren(ownChildren + most.Children());
}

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

// The template's children are counted before any pooled element is attached, and before Reserve,
// which adds that number to the child slots.
void PresetConstructor::OnAwake() {
  GenerationItem::OnAwake();
  ownChildren = transform().children().size();
  Reserve();
}

// A chunk that goes back to its pool hands its elements back too, so an idle chunk holds none.
void PresetConstructor::OnDispose() {
  GenerationItem::OnDispose();
  Clear();
}

// The record is not const because its mesh getters may have to resolve meshes first.
void PresetConstructor::GeneratePreset(PresetInfo& presetInfo) {
  Clear();

  // This first getter resolves render and collider meshes alike, so a record that cannot be
  // resolved throws here, while the chunk is empty and before any element has been drawn from a
  // pool.
  for (const auto& info : presetInfo.GetAllMeshesInfo()) Add(generationMeshes).SetMeshInfo(info);
  for (const auto& info : presetInfo.GetAllBoxCollidersInfo())
    Add(generationBoxColliders).SetColliderInfo(info);
  for (const auto& info : presetInfo.GetAllMeshCollidersInfo())
    Add(generationMeshColliders).SetMeshInfo(info);

  // A reused barrier still has the mesh of its last use, so the look is chosen anew at each
  // placement.
  for (const auto& pose : presetInfo.GetAllBarriersInfo()) Add(generationBarriers, pose).SwitchMesh();
  for (const auto& pose : presetInfo.GetAllBarrelsInfo()) Add(generationBarrels, pose);

  // Room::Of counts coins and gems regardless of this test, so in a duel the reserved room is
  // merely larger than needed.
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
    // The box's pose is relative to its stack but is set while the box is still a child of the
    // chunk; it takes its meaning once the parent has changed.
    for (const auto& pose : info.boxesInfo) Add(generationBoxes, pose).SetParent(&stack, false);
  }

  spawnChance = presetInfo.spawnChance;
  isNotSpawnedNearStartAndFinish = presetInfo.isNotSpawnedNearStartAndFinish;
}

void PresetConstructor::Clear() {
  // Boxes come before the stacks they hang under, so each box is disposed by its own handle before
  // its parent goes.
  DisposeAndEmpty(generationMeshes, generationBoxColliders, generationMeshColliders, generationBarriers,
                  generationBarrels, generationCoins, generationGems, generationCarSpawners,
                  generationTrainSpawners, generationBoxes, generationBoxPresets);
}

}  // namespace Velora::Application::Entities
