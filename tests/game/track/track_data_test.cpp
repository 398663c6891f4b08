/*
 * Checks the shipped track data against the rules that keep a generated track complete and
 * passable. The fixture loads the application settings; one test walks the locations and their
 * families, another goes through each preset record by path. Positions in records are in chunk
 * units, so limits taken from the settings are divided by GenerationItem::kScale, or the chunk
 * size multiplied by it, before they are compared. The last test uses small made-up meshes to pin
 * down when a record looks up, keeps and drops its meshes.
 */
#include <algorithm>
#include <map>
#include <set>

#include "app/program.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "game/flow/layers.h"
#include "game/flow/settings_application.h"
#include "game/flow/settings_generation.h"
#include "game/track/generation_item.h"
#include "tests/support/support.h"

namespace Velora::Application {
namespace {

using engine::Bounds;
using Entities::GenerationItem;
using Settings::ApplicationSettings;
using Settings::GenerationSettings;

// In a chunk's own units.
constexpr float kChunkDepth = 84;
constexpr float kLandingZoneEnd = 55;  // of a boosted jump from the chunk before

class TrackDataTest : public testing::Test {
 protected:
  TrackDataTest() {
    // Comes before the load, so that the records are read by a prepared application.
    App::Prepare();
    settings = Records::LoadAsset<ApplicationSettings>("Settings/settings.application");
  }

  // Gives the axis-aligned bounds in chunk units. An unrotated box 2 wide, scaled by 3 and placed
  // at x = 4, reaches from 1 to 7. For a rotated box the bounds are larger than the box itself.
  static Bounds BoundsOf(const PresetInfo::BoxColliderInfo& box) {
    const auto& at = box.transformInfo;
    return engine::TransformBounds({box.center, box.size},
                                   engine::Matrix4::TRS(at.position, at.rotation, at.scale));
  }

  static std::vector<PresetInfo::BoxColliderInfo> BoxesOn(int layer, const PresetInfo& record) {
    auto boxes = record.boxCollidersInfo;
    std::erase_if(boxes, [layer](const auto& box) { return box.transformInfo.layer != layer; });
    return boxes;
  }

  std::shared_ptr<ApplicationSettings> settings;
};

TEST_F(TrackDataTest, EveryLocationCanBeGeneratedAnywhereAndOffersEverything) {
  EXPECT_GE(settings->generationDistance, 152);
  EXPECT_LT(settings->generationDistance, 160);

  const auto locations = Records::LoadAllAssets<GenerationSettings>("Settings2/Generation");
  ASSERT_EQ(locations.size(), 8u);
  // Declared outside the loop, so that a road is also found to be shared when two different
  // locations use it.
  std::set<const PresetInfo*> roads;
  for (const auto& location : locations) {
    SCOPED_TRACE(location->name);
    std::set<std::string> offered;
    for (const auto& family : location->data) {
      EXPECT_TRUE(roads.insert(family.road.get()).second) << "a shared road";
      EXPECT_FALSE(family.road->isNotSpawnedNearStartAndFinish);
      EXPECT_FALSE(family.decorations.empty());
      // At least one content must be allowed near the start and the finish. An empty list fails
      // too, because all_of is true for it.
      EXPECT_FALSE(std::ranges::all_of(family.contents, &PresetInfo::isNotSpawnedNearStartAndFinish));

      // Throws if the road has no ground box. The box must have its top at height 0 and cover the
      // chunk from 0 to its full depth, or there would be a step or a gap between chunks.
      const Bounds ground = BoundsOf(BoxesOn(Layer::kGround, *family.road).at(0));
      EXPECT_NEAR(ground.Max().y, 0, 1e-4);
      EXPECT_LE(ground.Min().z, 0);
      EXPECT_GE(ground.Max().z, kChunkDepth);
      // Half the width, in world units, has to exceed the steering range, so that the player
      // cannot ride off the side.
      EXPECT_GT(ground.size.x / 2 * GenerationItem::kScale, settings->controlRangeX);

      for (const auto& content : family.contents) {
        // Tags of other boxes get in as well, which does no harm: the check below asks for a
        // superset.
        for (const auto& box : content->boxCollidersInfo) offered.insert(box.transformInfo.tag);
        if (!content->coinsInfo.empty()) offered.insert("coins");
        if (!content->gemsInfo.empty()) offered.insert("gems");
        if (!content->boxPresetsInfo.empty()) offered.insert("boxes");
        if (!content->barriersInfo.empty()) offered.insert("barriers");
        if (content->carSpawnersInfo.size() + content->trainSpawnersInfo.size() > 0)
          offered.insert("traffic");
      }
    }
    EXPECT_THAT(offered,
                testing::IsSupersetOf({"TrampolineLow", "TrampolineMiddle", "TrampolineHigh", "FlatBoost",
                                       "coins", "gems", "boxes", "barriers", "traffic"}));
  }

  ASSERT_GE(settings->contents.size(), 3u);
  for (const auto& lesson : settings->contents) {
    EXPECT_EQ(BoxesOn(Layer::kTrampoline, *lesson).size(), 1u) << lesson->name;
  }
}

TEST_F(TrackDataTest, EveryRecordIsCompleteAndFair) {
  // The steering range converted to chunk units, for comparison with positions in the records.
  const float reach = settings->controlRangeX / GenerationItem::kScale;
  const auto paths = engine::Resources::List("Presets");
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    PresetInfo& record = *Records::LoadAsset<PresetInfo>(path);
    EXPECT_GT(record.spawnChance, 0);
    for (const auto& info : record.GetAllMeshesInfo()) {
      // The mesh is tested before it is used, so an unresolved one fails with its name instead of
      // crashing the test.
      EXPECT_TRUE(info.mesh && !info.mesh->indices().empty() && info.material) << info.meshName;
    }

    for (const auto& ramp : BoxesOn(Layer::kTrampoline, record)) {
      // The height of the turned forward vector is the sine of the slope. A height of 0.174 means
      // about 10 degrees and passes, 0.15 means 8.6 and fails. A ramp that falls away gives a
      // negative angle and fails too.
      EXPECT_GT(std::asin((ramp.transformInfo.rotation * Vector3::Forward()).y) * engine::kRadToDeg, 9);
    }
    for (const int layer : {Layer::kTrampoline, Layer::kBoostPlatform}) {
      for (const auto& box : BoxesOn(layer, record)) {
        // Takes the side that reaches farther from the middle. With a reach of 6 the limit is 4.5:
        // a box from -2 to 4 passes, one from -2 to 5 does not.
        EXPECT_LT(std::max(-BoundsOf(box).Min().x, BoundsOf(box).Max().x), reach - 1.5f)
            << "no lane beside it";
        // Whoever moves or resizes one of the two must do the same to the other.
        EXPECT_TRUE(std::ranges::any_of(record.meshesInfo, [&at = box.transformInfo](const auto& mesh) {
          const auto& shown = mesh.transformInfo;
          return shown.position == at.position && shown.rotation == at.rotation && shown.scale == at.scale;
        })) << "a collider without its mesh";
      }
    }

    for (const auto* hazards :
         {&record.barriersInfo, &record.barrelsInfo, &record.carSpawnersInfo, &record.trainSpawnersInfo}) {
      for (const auto& hazard : *hazards) {
        // A player landing from a boosted jump must have touched down before the first hazard.
        EXPECT_GT(hazard.position.z, kLandingZoneEnd);
        // With a reach of 6, a hazard has to stand more than 3 from the middle. Its position is
        // what counts here, not its width.
        EXPECT_GT(std::abs(hazard.position.x), reach / 2) << "the middle of the road stays clear";
        EXPECT_TRUE(record.isNotSpawnedNearStartAndFinish);
      }
    }
  }
}

TEST(PresetInfoTest, ResolvesMeshesByNameOnceUntilUnloaded) {
  // The name "twin" occurs twice, once in a subfolder, to show that the search goes below the
  // given path.
  for (const char* path : {"Test/Meshes/a", "Test/Meshes/b", "Test/Meshes/twin", "Test/Meshes/More/twin"}) {
    engine::Resources::Register(path, [] { return std::make_shared<engine::Mesh>(); });
  }
  const auto named = [](const char* name) {
    PresetInfo::MeshInfo info;
    info.meshPath = "Test/Meshes";
    info.meshName = name;
    return info;
  };
  PresetInfo record;
  record.meshesInfo = {named("b"), named("missing")};
  record.meshCollidersInfo = {named("a")};

  // Asking for the colliders resolves the visible meshes too. A name that is not found leaves its
  // mesh empty and throws nothing.
  EXPECT_EQ(record.GetAllMeshCollidersInfo()[0].mesh->name, "a");
  EXPECT_EQ(record.meshesInfo[0].mesh->name, "b");
  EXPECT_FALSE(record.meshesInfo[1].mesh);

  record.UnloadMeshes();
  EXPECT_FALSE(record.meshesInfo[0].mesh);
  // Unloading drops the visible meshes but keeps those of the colliders. The next request for the
  // meshes loads them again.
  EXPECT_TRUE(record.meshCollidersInfo[0].mesh);
  EXPECT_TRUE(record.GetAllMeshesInfo()[0].mesh);

  // Clearing a mesh by hand does not mark the record as unloaded, so the getter does not search
  // again.
  record.meshesInfo[0].mesh.reset();
  EXPECT_FALSE(record.GetAllMeshesInfo()[0].mesh) << "a loaded record is left alone";

  PresetInfo copy;
  // The source's first mesh is empty at this point, so the copy can only have got its mesh from a
  // search of its own.
  copy.CopyInfoFrom(record);
  EXPECT_TRUE(copy.GetAllMeshesInfo()[0].mesh) << "a copy is not loaded yet";

  PresetInfo ambiguous;
  ambiguous.meshesInfo = {named("twin")};
  EXPECT_THAT([&] { ambiguous.LoadMeshes(); }, test::ThrowsText("several meshes named \"twin\""));
  // After a failed search the record must not count as loaded, or its empty meshes would be
  // accepted from then on.
  EXPECT_FALSE(ambiguous.isMeshesLoaded);
}

}  // namespace
}  // namespace Velora::Application
