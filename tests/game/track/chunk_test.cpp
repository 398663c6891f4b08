/*
 * Builds track chunks from a JSON record that holds many kinds of parts, then checks where the
 * parts land and that they go back to their pools. A chunk comes from a pool itself;
 * GeneratePreset takes its parts from further pools, and Clear or Dispose returns them. Since
 * pooled objects are reused, the tests also look for leftovers of a former use and for chunks that
 * still list a part which now belongs to another.
 */
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "framework/helpers/json.h"
#include "game/flow/layers.h"
#include "game/progression/levels_manager.h"
#include "game/track/collectables.h"
#include "game/track/preset_constructor.h"
#include "game/track/props.h"
#include "game/track/traffic.h"
#include "tests/game/game_fixture.h"
#include "tests/support/allocation_counter.h"

namespace Velora::Application::Entities {
namespace {

using Managers::LevelsManager;
using test::Near;
using Velora::Managers::PoolsManager;

constexpr const char* kEverything = R"({
  "meshesInfo": [{"meshPath": "Meshes/Track/Common", "meshName": "pad", "material": "Materials/Track/glow"}],
  "meshCollidersInfo": [{"transformInfo": {"layer": 8}, "meshPath": "Meshes/Track/Common", "meshName": "pad"}],
  "boxCollidersInfo": [{"transformInfo": {"position": [0, 0, 10], "scale": [2, 1, 1], "layer": 10,
                                          "tag": "TrampolineMiddle"},
                        "center": [0, 1, 0], "size": [1, 2, 3], "isTrigger": true}],
  "boxPresetsInfo": [{"parentInfo": {"position": [5, 0, 50], "rotation": [0, 0.707107, 0, 0.707107]},
                      "boxesInfo": [{"position": [0, 0, 5]}, {"position": [0, 5, 5]}]}],
  "barriersInfo": [{"position": [0, 0, 20]}],
  "barrelsInfo": [{"position": [0, 0, 25]}],
  "coinsInfo": [{"position": [0, 0.71, 30]}, {"position": [0, 0.71, 35]}],
  "gemsInfo": [{"prInfo": {"position": [0, 0.71, 40]}, "isMultipleReward": true}],
  "carSpawnersInfo": [{}],
  "trainSpawnersInfo": [{}],
  "spawnChance": 40,
  "isNotSpawnedNearStartAndFinish": true
})";

class ChunkTest : public test::GameTest {
 protected:
  void SetUp() override {
    BootToMenu();
    everything = Json::Deserialize<PresetInfo>(kEverything);
  }

  static PresetConstructor& Build(PresetInfo& record) {
    auto& chunk = PoolsManager::CreateElement<PresetConstructor>();
    chunk.GeneratePreset(record);
    return chunk;
  }

  // Sums what is in use over all pools, so a part that is not returned shows up whatever its type.
  static int HandedOut() {
    int count = 0;
    for (const auto& pool : PoolsManager::pools()) count += pool->count;
    return count;
  }

  PresetInfo everything;
};

TEST_F(ChunkTest, PlacesEveryEntryOfItsRecord) {
  PresetConstructor& chunk = Build(everything);
  // Moved only after the build, so the positions below also prove that the parts follow their
  // chunk.
  chunk.SetPositionZ(1000);
  EXPECT_EQ(chunk.spawnChance, 40);
  EXPECT_TRUE(chunk.isNotSpawnedNearStartAndFinish);

  const auto& renderer = *chunk.generationMeshes.at(0)->meshRenderer;
  EXPECT_EQ(renderer.mesh->name, "pad");
  EXPECT_EQ(renderer.drawnMaterial(), everything.meshesInfo[0].material.get());
  EXPECT_EQ(chunk.generationMeshColliders.at(0)->meshCollider->mesh(), renderer.mesh);

  const auto& collider = *chunk.generationBoxColliders.at(0)->boxCollider;
  const PresetInfo::BoxColliderInfo placed(collider.transform(), collider);
  // Positions and scales are multiplied by 0.6 and lifted by 0.18: z 10 becomes 1000 + 6, and the
  // scale 2 becomes 1.2. The coin follows the same rule: 0.71 * 0.6 + 0.18 = 0.606 and 1000 + 35 *
  // 0.6 = 1021.
  EXPECT_THAT(placed.transformInfo.position, Near({0, 0.18f, 1006}));
  EXPECT_THAT(placed.transformInfo.scale, Near({1.2f, 0.6f, 0.6f}));
  EXPECT_EQ(placed.transformInfo.layer, Layer::kTrampoline);
  EXPECT_EQ(placed.transformInfo.tag, "TrampolineMiddle");
  EXPECT_THAT(placed.center, Near({0, 1, 0}));
  EXPECT_THAT(placed.size, Near({1, 2, 3}));
  EXPECT_TRUE(placed.isTrigger);

  EXPECT_THAT(chunk.generationCoins.at(1)->transform().position(), Near({0, 0.606f, 1021}));
  EXPECT_TRUE(chunk.generationGems.at(0)->isMultipleReward);
  // The stack is turned to face +x.
  EXPECT_THAT(chunk.generationBoxes.at(1)->transform().position(), Near({6, 3.18f, 1030}));
}

TEST_F(ChunkTest, RebuildingAndDisposingLeaveNothingBehind) {
  const int before = HandedOut();
  PresetConstructor& chunk = Build(everything);
  EXPECT_EQ(HandedOut(), before + 14);

  PresetInfo plain;
  plain.boxCollidersInfo.emplace_back();
  chunk.GeneratePreset(plain);
  // The chunk itself and its one collider; the parts of the first record must have gone back
  // during the rebuild.
  EXPECT_EQ(HandedOut(), before + 2);
  EXPECT_EQ(chunk.transform().children().size(), 1u);
  // The pooled collider carried the tag "TrampolineMiddle" and was a trigger before; an entry
  // without these must reset both.
  EXPECT_EQ(chunk.generationBoxColliders.at(0)->gameObject().tag(), "Untagged");
  EXPECT_FALSE(chunk.generationBoxColliders[0]->boxCollider->isTrigger());

  LevelsManager::SetCurrentLevelType(LevelsManager::LevelType::PVP);
  chunk.GeneratePreset(everything);
  // 14 less the two coins and the gem.
  EXPECT_EQ(HandedOut(), before + 11) << "a duel has no coins and gems";

  chunk.Dispose();
  EXPECT_EQ(HandedOut(), before);
}

TEST_F(ChunkTest, LeavesAloneABoxThatWasTakenFromItAndReused) {
  for (const bool disposeWhole : {false, true}) {
    PresetConstructor& old = Build(everything);
    Box* box = old.generationBoxes.at(0).get();
    box->Dispose();
    PresetConstructor& ahead = Build(everything);
    // The pool has handed the same box to the second chunk while the first still lists it.
    // Clearing the first must notice that and leave the box with its new owner.
    ASSERT_EQ(ahead.generationBoxes.at(0).get(), box);

    disposeWhole ? old.Dispose() : old.Clear();
    EXPECT_TRUE(box->isCreated);
    EXPECT_TRUE(box->transform().IsChildOf(ahead.transform()));
  }
}

TEST_F(ChunkTest, BuildingAndClearingAllocateNothingOnceWarm) {
  const auto cycle = [this] {
    for (int i = 0; i < 20; ++i) {
      PresetConstructor& chunk = Build(everything);
      chunk.SetPositionZ(1000);
      chunk.Dispose();
      harness.Step();
    }
  };
  // The first run may fill pools and grow buffers; only the second is measured, frames included.
  cycle();
  EXPECT_EQ(test::CountAllocations(cycle), 0);
}

}  // namespace
}  // namespace Velora::Application::Entities
