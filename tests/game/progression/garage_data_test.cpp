/*
 * Checks how the bike, clothes and helmet grids are loaded, worn and saved. The first tests feed
 * small broken grids or settings to the three managers and compare the error text. The rest boot
 * the whole game with its shipped grids, obtain cells as a player would and inspect the meshes and
 * textures on the riders. Restarts are tested by comparing a text dump of the managers' state
 * between two processes. Stale saves must be logged key by key and replaced by defaults.
 */
#include <sstream>

#include "engine/prefs/prefs.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/templates.h"
#include "game/flow/layers.h"
#include "game/progression/cloakroom_manager.h"
#include "game/progression/cloakroom_scene.h"
#include "game/progression/equipment_manager.h"
#include "game/progression/helmet.h"
#include "game/progression/model_images_manager.h"
#include "game/progression/skeleton.h"
#include "game/race/bike.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"
#include "tests/game/progression/garage_fixture.h"

namespace Velora::Application::Managers {
namespace {

using testing::HasSubstr;

// Starts the three managers in a fixed order, so the first fault met decides which error a test
// sees. Helmets come last because their cell numbers continue after those of the clothes.
void StartManagers() {
  BikesManager::EnsureInit();
  ClothManager::EnsureInit();
  HelmetManager::EnsureInit();
}

TEST_F(GarageTest, AMalformedGridFailsWithWhatIsWrong) {
  // The page count must match the pages listed: two pages announced with one given fail, as does
  // one announced with none. Helmet pages must also be numbered without a gap from the first one,
  // so 5 followed by 7 fails on the absent 6.
  const struct {
    const char* path;
    int pagesCount;
    const char *pages, *cells, *error;
  } cases[] = {
      {kBikes, 2, "{}", "", "Fill store json properly!"},
      {kClothes, 0, "{}", "", "Fill cloakroom json properly!"},
      {kHelmets, 1, "", "", "Fill helmet json properly!"},
      {kBikes, 1, "{}", R"({"index": 3}, {"index": 3})", "store.bikes, cell 3: it is listed twice"},
      {kBikes, 1, R"({"defaultLockedType": 9})", "", "page 0: there is no lock type 9"},
      {kBikes, 1, "{}", R"({"isDefaultBikeSet": true, "bikeType": "Tandem"})",
       "cell 0: there is no bike class \"Tandem\""},
      {kBikes, 1, "{}", R"({"isDefaultBikeSet": true, "wheelIndex": 99})", "cell 0: wheels has no entry 99"},
      {kClothes, 1, "{}", "", "unexpected cloth type"},
      {kHelmets, 0, "", "", "Helmet page 0 not exist!"},
      {kHelmets, 2, R"({"index": 5}, {"index": 7})", "", "Helmet page 6 not exist!"},
  };
  for (const auto& row : cases) {
    // A child per row gives each broken grid managers that have not been started yet.
    test::InChildProcess([&] {
      SetGrid(row.path, row.pagesCount, row.pages, row.cells);
      EXPECT_THAT(StartManagers, test::ThrowsText(row.error));
    });
  }
}

TEST_F(GarageTest, ASettingOrTemplateThatTheGridsLackIsNamed) {
  const std::pair<void (*)(), const char*> cases[] = {
      {[] {
         // The list is not empty here, but its single entry is not open to random bikes, so
         // drawing one has to fail with a named list and not pick a missing mesh.
         SettingsManager::items().wheels = {{false, nullptr}};
       },
       "wheels offers nothing for random bikes"},
      {[] { SettingsManager::cloakroom().topClothCollection.clear(); }, "topClothCollection has no entry 0"},
      {[] { SettingsManager::cloakroom().helmetVisors.clear(); }, "helmetVisors has no entry 0"},
      {[] { SettingsManager::cloakroom().specialHelmetTexture.reset(); }, "specialHelmetTexture is not set"},
      {[] { engine::Templates::Register("Prefabs/Bikes/QuadBike2", [](engine::GameObject&) {}); },
       "cell 68: there is no template of the bike class \"QuadBike2\""},
  };
  for (const auto& row : cases) {
    test::InChildProcess([&] {
      // The change is made inside the child and before the managers start, because they check
      // settings while loading.
      row.first();
      EXPECT_THAT(StartManagers, test::ThrowsText(row.second));
    });
  }
}

// The whole game, with the grids that it ships.
class ShippedGarage : public test::GameTest {
 protected:
  // Buys a cell the way the cloakroom does: select it, fill it, then announce the purchase.
  // Clothes and helmets share one index range with the clothes first, so comparing with the number
  // of cloth cells decides which manager and which event to use.
  static void BuyCloakroomCell(int index) {
    const bool isCloth = index < ClothManager::cellsCount();
    Events::CloakroomSelectionUpdate.Call(index);
    (isCloth ? ClothManager::AddNewClothToCell : HelmetManager::AddNewHelmetToCell)(index);
    (isCloth ? Events::CloakroomClothBought : Events::CloakroomHelmetBought).Call(index);
  }

  // The pool may hand the player a bike that has just been on show.
  static void ExpectRidden(const BikeData& data) {
    const Entities::Bike& bike = *PlayerManager::player()->bike;
    // Applied to a reference, typeid gives the object's real class, so a plain bike standing in
    // for a special one is caught.
    EXPECT_TRUE(typeid(bike) == data.GetBikeType());
    // Special bikes are exempt from the frame comparison, as their looks do not have to come from
    // the frame mesh in the data.
    EXPECT_TRUE(data.IsSpecial() || bike.frameMesh->mesh == data.GetFrameMesh());
    EXPECT_EQ(bike.GetScale(), Vector3::One());
    const auto parts = bike.gameObject().GetComponentsInChildren<engine::MeshRenderer>();
    // Equal counts mean that no renderer from an earlier use is still attached without being
    // listed among the parts.
    EXPECT_EQ(parts.size(), bike.parts.size());
    for (const engine::MeshRenderer* part : parts) {
      // Drawing a picture may need other materials and another layer, so a reused bike must be
      // back on bent materials and the bike layer before it is ridden.
      EXPECT_TRUE(part->mesh && part->sharedMaterial()->bent);
      EXPECT_EQ(part->gameObject().layer(), Layer::kBike);
    }
  }

  // Top and bottom share one model and one property block. The top's texture sits under _BaseMapG
  // and the bottom's under _BaseMapB, so each piece can be checked without disturbing the other.
  static void ExpectWorn(const Entities::Skeleton& rider, const ClothData& cloth) {
    const bool isTop = cloth.clothPiece == ClothData::ClothPiece::Top;
    const auto& shown = rider.currentPlayerModel;
    EXPECT_EQ(isTop ? shown.topClothes : shown.bottomClothes, cloth.clothType);
    EXPECT_EQ(shown.model->propertyBlock.GetTexture(isTop ? "_BaseMapG" : "_BaseMapB"),
              cloth.GetClothesTexture());
  }

  // Shell, jaw and visor are separate renderers and could go out of step, so the three meshes are
  // compared one by one. The texture is checked on the shell.
  static void ExpectWorn(const Entities::Skeleton& rider, const HelmetData& helmet) {
    const engine::MeshRenderer& shell = *rider.helmet->helmetProperties.renderer;
    EXPECT_EQ(shell.mesh, helmet.GetHelmetMeshBody());
    EXPECT_EQ(shell.propertyBlock.GetTexture("_MainTex"), helmet.GetHelmetTexture());
    EXPECT_EQ(rider.helmet->jawProperties.renderer->mesh, helmet.GetHelmetMeshJaw());
    EXPECT_EQ(rider.helmet->visorProperties.renderer->mesh, helmet.GetHelmetMeshVisor());
  }

  // Everything that the managers load.
  static std::string Describe() {
    std::ostringstream text;
    // Writes each value followed by a space, then ends the line. The comma fold yields the stream,
    // which takes the final newline.
    const auto line = [&](const auto&... values) { ((text << values << ' '), ...) << '\n'; };
    for (const auto& cell : BikesManager::GetBikeCells()) {
      // An empty cell is written with default bike data, so each bike line has the same number of
      // fields whether or not the cell is filled.
      const BikeData bike = cell.bikeData.value_or(BikeData());
      line(cell.IsFilled(), cell.watchedVideosCount, bike.handlebarIndex, bike.frameIndex, bike.wheelIndex,
           bike.frameColorIndex, static_cast<int>(bike.rarity), bike.nameIndex, bike.bikeType);
    }
    for (int i = 0; i < ClothManager::cellsCount(); ++i) {
      const auto& cell = ClothManager::GetClothCellData(i);
      line(cell.IsFilled(), cell.watchedVideosCount, cell.clothData.textureIndex);
    }
    for (int i = 0; i < HelmetManager::cellsCount(); ++i) {
      // Helmet cells are addressed by their cloakroom index, so the loop counter has to be shifted
      // past the clothes.
      const auto& cell = HelmetManager::GetHelmetCellData(HelmetManager::helmetStartIndex() + i);
      const HelmetData& helmet = cell.helmetData;
      line(cell.IsFilled(), cell.watchedVideosCount, helmet.helmetBodyIndex, helmet.helmetJawIndex,
           helmet.helmetVisorIndex, helmet.helmetTextureIndex);
    }
    const auto worn = EquipmentManager::GetEquipmentData();
    // Enums are cast because scoped ones cannot be streamed. The skin tone is written by name,
    // since a texture's address would differ between two processes.
    line(BikesManager::currentSelectedBike(), ClothManager::currentSelectedClothesIndex(),
         HelmetManager::currentSelectedHelmetIndex(), worn.topClothIndex, worn.bottomClothIndex,
         worn.helmetIndex, EquipmentManager::index(), static_cast<int>(EquipmentManager::GetEquipmentType()),
         CloakroomManager::GetSkinToneTexture()->name);
    return text.str();
  }
};

TEST_F(ShippedGarage, EveryCellCanBeWonAndWorn) {
  BootToMenu();
  // The loops below treat clothes and helmets as one unbroken range, so a gap or overlap between
  // them would make every later index wrong.
  ASSERT_EQ(HelmetManager::helmetStartIndex(), ClothManager::cellsCount());
  const auto picture = std::make_shared<engine::RenderTexture>(8, 8);
  ChangeState(State::Store);
  for (auto& cell : BikesManager::GetBikeCells()) {
    SCOPED_TRACE(cell.index);
    using enum Entities::BaseCell::LockedType;
    // In a new game, bikes are already assigned to the first cell and to the daily and duel cells.
    // Others get theirs only when won.
    EXPECT_EQ(cell.bikeData.has_value(),
              cell.index == 0 || cell.lockedType == Daily || cell.lockedType == Duel);
    EXPECT_TRUE(cell.lockedType != Gems || BikesManager::GetUnlockCellPrice(cell.index) > 0);
    if (cell.lockedType == Daily) {
      // Daily bikes come one a week, in page order: the cell at position 2 of its page belongs to
      // day 14. The address comparison demands that very cell.
      EXPECT_EQ(&BikesManager::GetDailyRewardBikeByDay(7 * BikesManager::GetCellIndexInPage(cell.index)),
                &cell);
    }
    // Cells that already hold their bike are only opened, because adding a new one would replace
    // the bike the grid promised.
    if (!cell.bikeData) BikesManager::AddNewBikeToCell(cell.index);
    BikesManager::OpenCellIfFilled(cell.index);
    const BikeData& bike = BikesManager::GetCurrentPlayerBikeData();
    EXPECT_TRUE(bike.GetFrameMesh() && bike.GetHandlebarMesh() && bike.GetWheelMesh());
    ExpectRidden(bike);
    // One cell ahead, so that the player is given a bike that the drawer has used.
    for (const int ahead : {1, 0}) {
      // The remainder wraps from the last cell to cell 0. A cell ahead may still be empty, in
      // which case nothing is drawn for it.
      const auto& shown = BikesManager::GetBikeCellData((cell.index + ahead) % BikesManager::cellsCount());
      if (shown.bikeData) ModelImagesManager::RenderBikeToTexture(picture, *shown.bikeData);
    }
  }
  const auto& items = SettingsManager::items();
  EXPECT_GE(std::min(items.mythicBikeNames.size(), items.duelBikeNames.size()), items.bikeNames.size());

  ChangeState(State::Menu);
  ChangeState(State::Cloakroom);
  // The player's rider and the one in the cloakroom scene are separate skeletons and must both
  // change with each purchase. They are looked up after the cloakroom is entered.
  const Entities::Skeleton* riders[] = {
      PlayerManager::player()->skeleton,
      CloakroomManager::cloakroomScene()->gameObject().GetComponentInChildren<Entities::Skeleton>()};
  const int firstHelmet = HelmetManager::helmetStartIndex();
  for (int index = 0; index < firstHelmet + HelmetManager::cellsCount(); ++index) {
    const bool owned = index < firstHelmet ? ClothManager::GetClothCellData(index).IsFilled()
                                           : HelmetManager::GetHelmetCellData(index).IsFilled();
    // A new game owns one bottom, one top and one helmet, at 0, 32 and the first helmet index.
    // Each cell is checked before its own purchase, so this also proves that buying one cell does
    // not fill a later one.
    ASSERT_EQ(owned, index == 0 || index == 32 || index == firstHelmet) << index;
    // The owned cells are not put on here. They pass the checks below only because the starting
    // outfit is still worn when the loop reaches them.
    if (!owned) BuyCloakroomCell(index);
    SCOPED_TRACE(index);
    if (index < firstHelmet) {
      const ClothData& cloth = ClothManager::GetClothCellData(index).clothData;
      // The picture is drawn before the riders are checked, so drawing must not change what they
      // wear.
      ModelImagesManager::RenderClothToTexture(picture, cloth);
      for (const auto* rider : riders) ExpectWorn(*rider, cloth);
    } else {
      const HelmetData& helmet = HelmetManager::GetHelmetCellData(index).helmetData;
      ModelImagesManager::RenderHelmetToTexture(picture, helmet);
      for (const auto* rider : riders) ExpectWorn(*rider, helmet);
    }
  }
  harness.Step();
}

TEST_F(ShippedGarage, ARestartFindsEverythingAsItWasLeft) {
  const std::string file = test::TempPath("prefs.db");
  test::InChildProcess([&] {
    engine::Prefs::Open(file);
    BootToMenu();
    // Kept to prove that the steps below really change the state; otherwise two default states
    // would match and the test would pass without showing anything.
    const std::string fresh = Describe();
    BikesManager::AddNewBikeToCell(9);
    BikesManager::AddWatchedVideoToCell(BikesManager::GetVideoCellToUnlock());
    Events::StoreSetVideoBikeRequest.Call(BikesManager::GetRandomBikeData());
    BikesManager::SetRentedBike(BikesManager::GetRandomBikeData());
    BikesManager::ApproveRentedBike();
    BikesManager::OpenNearestDuelCell();
    const int helmet = HelmetManager::helmetStartIndex();
    // The cell bought last is helmet + 1, so the helmet left on is not the one with the highest
    // index. A loader that simply took the last filled cell would be noticed.
    for (const int index : {17, 41, helmet + HelmetManager::cellsCount() - 1, helmet + 1})
      BuyCloakroomCell(index);
    EquipmentManager::OnCloakroomSelectionUpdate(helmet + 1);
    ClothManager::AddWatchedVideoToCell(7);
    HelmetManager::AddWatchedVideoToCell(helmet + 7);
    Events::CloakroomSkinToneChanged.Call(SettingsManager::cloakroom().skinTones.at(1));
    // The chosen texture is saved as its position in the list of skin tones, here 1.
    EXPECT_EQ(Storage::GetInt("SkinTone"), 1);
    EXPECT_NE(Describe(), fresh);
    // The expected text travels to the parent in the same preferences file. The explicit save puts
    // it on disk before the child ends.
    Storage::SetString("expected", Describe());
    Storage::Save();
  });
  // The parent has not booted yet, so its managers load purely from what the child left in the
  // file.
  engine::Prefs::Open(file);
  BootToMenu();
  EXPECT_EQ(Describe(), Storage::GetString("expected"));
}

TEST_F(ShippedGarage, AStaleSaveFallsBackToTheDefaults) {
  const std::string keys[] = {"SteeringWheelIndex1",
                              "FrameIndex1",
                              "WheelIndex1",
                              "FrameColorIndex1",
                              "BikeRarity1",
                              "NameIndex1",
                              "BikeCellState2",
                              "CurrentSelectedBike",
                              "textureIndex1",
                              "ClothCellState1",
                              "currentClothesIndex",
                              "currentClothesTopIndex",
                              "currentClothesBottomIndex",
                              "HelmetCellState49",
                              "HelmetBody49",
                              "HelmetJaw49",
                              "HelmetVisor49",
                              "HelmetTexture49",
                              "HelmetBody64",
                              "currentHelmetIndex",
                              "equipmentHelmetIndex",
                              "SkinTone",
                              "EquipmentType",
                              "EquipmentIndex"};
  // Cell 1 has to count as filled for its bike's saved parts to be read. Its class name matches no
  // bike class and must fall back as well.
  Storage::SetInt("BikeCellState1", 1);
  Storage::SetString("BikeType1", "Tandem");
  // One value lies below the valid indices and the other above them, so both ends of each range
  // check are exercised.
  for (const int stale : {-2, 1000}) {
    test::InChildProcess([&] {
      for (const std::string& key : keys) Storage::SetInt(key, stale);
      BootToMenu();
      const auto errors = test::TakeErrors();
      for (const std::string& key : keys)
        EXPECT_THAT(errors, testing::Contains(HasSubstr('\'' + key + '\'')));
      // One error per key and no more, so the unknown class name of cell 1 must not add one of its
      // own.
      EXPECT_EQ(errors.size(), std::size(keys));
      EXPECT_EQ(BikesManager::currentSelectedBike(), 0);
      // The fields are top, bottom and helmet, in that order: the same three cells that a new game
      // owns.
      EXPECT_THAT(EquipmentManager::GetEquipmentData(),
                  testing::FieldsAre(32, 0, HelmetManager::helmetStartIndex()));
      // The default skin tone is entry 4, not the first one.
      EXPECT_EQ(CloakroomManager::GetSkinToneTexture(), SettingsManager::cloakroom().skinTones.at(4));
      // Bad part values must not cost the player the cell: bike 1 can still be chosen, as a
      // regular bike.
      EXPECT_TRUE(BikesManager::TrySetCurrentBike(1));
      EXPECT_FALSE(BikesManager::GetCurrentPlayerBikeData().IsSpecial());
    });
  }
}

TEST_F(ShippedGarage, ASavedSelectionOfALockedCellFallsBackToTheFirstBike) {
  // Cell 5 exists, so the range check lets it through; it is refused because it is locked in a new
  // game.
  Storage::SetInt("CurrentSelectedBike", 5);
  BootToMenu();
  EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(HasSubstr("'CurrentSelectedBike' is locked")));
  EXPECT_EQ(BikesManager::currentSelectedBike(), 0);
}

TEST_F(ShippedGarage, ATextureThatIsNoSkinToneKeepsTheSavedChoice) {
  Storage::SetInt("SkinTone", 2);
  BootToMenu();
  // This texture is not in the list of skin tones, so it has no position to save. The stored 2
  // must stay and not be overwritten by a failed lookup.
  Events::CloakroomSkinToneChanged.Call(std::make_shared<engine::Texture>(1, 1));
  EXPECT_EQ(Storage::GetInt("SkinTone"), 2);
}

}  // namespace
}  // namespace Velora::Application::Managers
