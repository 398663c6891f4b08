/*
 * Tests the cells of clothes and helmets, which share one row of numbers but belong to two
 * managers. ClothManager and HelmetManager fill cells and hand out art, while EquipmentManager
 * keeps the record of what is shown as worn. That record can run ahead of what the rider really
 * wears: selecting a locked piece changes the record, and buying it puts it on and saves it. The
 * fixture lays out both grids before the managers are used, and most tests act through the same
 * events as the cloakroom page.
 */
#include <vector>

#include "game/progression/equipment_manager.h"
#include "tests/game/progression/garage_fixture.h"

namespace Velora::Application::Managers {
namespace {

using test::ThrowsText;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::UnorderedElementsAre;

// Bottoms are cells 0 to 31 and tops 32 to 39; assembled helmets are 40 to 47 and special ones 48 to 55.
class Cloakroom : public GarageTest {
 protected:
  // Five pages of eight clothes are followed by two of helmets, listed out of order. The first
  // items 0, 32 and 40 are the outfit at the start.
  Cloakroom() {
    SetGrid(kClothes, 5,
            R"({"index": 0, "clothType": 2}, {"index": 1, "clothType": 1}, {"index": 2, "clothType": 1},
      {"index": 3, "clothType": 2}, {"index": 4, "clothType": 4, "defaultLockedType": 1, "price": 12})",
            R"({"index": 0, "isFirstItem": true}, {"index": 32, "isFirstItem": true})");
    SetGrid(kHelmets, 2, R"({"index": 6, "helmetType": 1, "price": 90}, {"index": 5, "price": 30})",
            R"({"index": 40, "isFirstItem": true})");
    Record({"PlayerClothesChanged", "PlayerHelmetChanged"});
  }

  // Returns the index of the texture that the manager picked, so tests can see which were still
  // free.
  static int NewCloth(int index) {
    ClothManager::AddNewClothToCell(index);
    return ClothManager::GetClothCellData(index).clothData.textureIndex;
  }
  static HelmetData NewHelmet(int index) {
    HelmetManager::AddNewHelmetToCell(index);
    return HelmetManager::GetHelmetCellData(index).helmetData;
  }
  // As the cloakroom page does it.
  static void Select(int index) {
    // Helmets skip the first event. The record is updated last, by a direct call, after the
    // listeners of the selection have run.
    if (index < ClothManager::cellsCount()) Events::EquipmentChangedRequest.Call(index);
    Events::CloakroomSelectionUpdate.Call(index);
    EquipmentManager::OnCloakroomSelectionUpdate(index);
  }

  // A reference to the live settings: shrinking a list here shrinks what the managers can hand
  // out.
  Settings::CloakroomSettings& art = SettingsManager::cloakroom();
};

TEST_F(Cloakroom, NoTextureOfAPieceIsHandedOutTwice) {
  art.topClothCollection.resize(5);
  // Of the five textures 0 to 4, cell 33 holds 3 and 0 is not handed out, which leaves 1, 2 and 4.
  // Cell 1 is a bottom, so its 4 refers to another list and does not block the top of that number.
  Storage::SetInt("textureIndex33", 3);
  Storage::SetInt("textureIndex1", 4);  // a bottom
  EXPECT_THAT((std::vector{NewCloth(34), NewCloth(35), NewCloth(36)}), UnorderedElementsAre(1, 2, 4));

  EXPECT_THAT([] { NewCloth(37); }, ThrowsText("Nothing is left to hand out in topClothCollection"));
  // A failed handout must leave the cell empty and still for sale.
  EXPECT_TRUE(ClothManager::GetClothCellData(37).IsPurchasable());
  EXPECT_EQ(ClothManager::GetClothCellData(33).clothData.GetClothesTexture(), art.topClothCollection[3]);
  EXPECT_EQ(ClothManager::GetClothCellData(1).clothData.GetClothesTexture(), art.bottomClothCollection[4]);
}

TEST_F(Cloakroom, AnAssembledHelmetReservesItsTextureAndASpecialOneItsModel) {
  art.helmetTextures.resize(4);
  art.specialHelmets.resize(3);
  art.helmetJaws.resize(1);
  Storage::SetInt("HelmetBody41", 2);
  Storage::SetInt("HelmetTexture41", 3);
  Storage::SetInt("HelmetBody48", 2);
  Storage::SetInt("HelmetJaw48", 1);  // as every special helmet has it, however few jaws there are
  // Cell 41 holds texture 3 and 0 is not handed out, so 1 and 2 remain of the four. Its body 2
  // blocks nothing, and neither does the special helmet in cell 48.
  EXPECT_THAT((std::vector{NewHelmet(42).helmetTextureIndex, NewHelmet(43).helmetTextureIndex}),
              UnorderedElementsAre(1, 2));
  EXPECT_THAT([] { NewHelmet(44); }, ThrowsText("Nothing is left to hand out in helmetTextures"));
  EXPECT_FALSE(HelmetManager::GetHelmetCellData(44).IsFilled());
  const HelmetData& assembled = HelmetManager::GetHelmetCellData(41).helmetData;
  EXPECT_EQ(assembled.GetHelmetMeshBody(), art.helmetBodies[2].mesh);
  EXPECT_EQ(assembled.GetHelmetTexture(), art.helmetTextures[3]);

  // Special helmets are told apart by model. Of the three, 0 is reserved here and 2 is held by
  // cell 48, so cell 49 must get 1 and cell 50 nothing.
  HelmetManager::AddReservedHelmet(0, HelmetData::HelmetType::Special);
  const HelmetData special = NewHelmet(49);
  for (const auto& [key, value] : {std::pair{"HelmetBody49", 1},
                                   {"HelmetJaw49", 1},
                                   {"HelmetVisor49", 1},
                                   {"HelmetTexture49", 0},
                                   {"HelmetCellState49", 1}}) {
    // The default of -1 tells a saved 0, as in the texture, from a key that was not written.
    EXPECT_EQ(Storage::GetInt(key, -1), value) << key;
  }
  EXPECT_EQ(special.GetHelmetMeshBody(), art.specialHelmets[1].mesh);
  EXPECT_EQ(special.GetHelmetPosition(), art.specialHelmets[1].helmetPosition);
  EXPECT_EQ(special.GetHelmetTexture(), art.specialHelmetTexture);
  EXPECT_FALSE(special.GetHelmetMeshJaw() || special.GetHelmetMeshVisor());
  EXPECT_THAT([] { NewHelmet(50); }, ThrowsText("Nothing is left to hand out in specialHelmets"));
}

TEST_F(Cloakroom, ALockedClothIsOnlyShownUntilItIsBought) {
  // The fields are the top, the bottom and the helmet.
  EXPECT_THAT(EquipmentManager::GetEquipmentData(), FieldsAre(32, 0, 40));
  // Cell 33 is empty: the record shows it, but the worn cloth, the save and the events stay as
  // they were.
  Select(33);
  EXPECT_THAT(EquipmentManager::GetEquipmentData(), FieldsAre(33, 0, 40));
  EXPECT_EQ(ClothManager::GetCurrentClothData().cellIndex, 0);
  EXPECT_EQ(Storage::GetInt("currentClothesTopIndex", -1), -1);
  EXPECT_THAT(TakeEvents(), ElementsAre());

  Select(9);
  NewCloth(9);
  Events::CloakroomClothBought.Call(9);
  EXPECT_THAT(TakeEvents(), ElementsAre("PlayerClothesChanged"));
  // The purchase of the bottom saves the outfit as it is shown, so the top 33 is stored along with
  // it.
  for (const auto& [key, value] : {std::pair{"currentClothesIndex", 9},
                                   {"currentClothesTopIndex", 33},
                                   {"currentClothesBottomIndex", 9},
                                   {"ClothCellState9", 1}}) {
    EXPECT_EQ(Storage::GetInt(key), value) << key;
  }
  // The record is now 33, 9 and 40; the first items 0 and 32 have been replaced.
  for (const int index : {0, 9, 32, 33, 40}) {
    EXPECT_EQ(EquipmentManager::GetEquipmentData().IsIndexMatching(index), index != 0 && index != 32)
        << index;
  }
}

TEST_F(Cloakroom, CellsFromTheFirstHelmetPageOnAreHelmets) {
  EquipmentManager::EnsureInit();
  Select(39);
  EXPECT_EQ(EquipmentManager::GetEquipmentType(), EquipmentManager::EquipmentType::Cloth);
  EXPECT_EQ(HelmetManager::GetEquipmentHelmetIndex(), 40);
  Select(40);
  EXPECT_EQ(EquipmentManager::GetEquipmentType(), EquipmentManager::EquipmentType::Helmet);
  // Cell 39 is a cloth not yet bought and raises nothing; 40 is filled and is put on at once.
  EXPECT_THAT(TakeEvents(), ElementsAre("PlayerHelmetChanged"));

  Select(48);
  EXPECT_THAT(EquipmentManager::GetEquipmentData(), FieldsAre(39, 0, 48));
  EXPECT_EQ(HelmetManager::GetCurrentHelmetData().cellIndex, 40);
  NewHelmet(48);
  Events::CloakroomHelmetBought.Call(48);
  EXPECT_EQ(Storage::GetInt("currentHelmetIndex"), 48);
  EXPECT_THAT(TakeEvents(), ElementsAre("PlayerHelmetChanged"));

  // The price is that of the cell's page: 39 / 8 is page 4, 47 / 8 is page 5 and 48 / 8 is page 6.
  EXPECT_EQ(ClothManager::GetUnlockCellPrice(39), 12);
  EXPECT_EQ(HelmetManager::GetUnlockCellPrice(47), 30);
  EXPECT_EQ(HelmetManager::GetUnlockCellPrice(48), 90);
  EXPECT_THAT([] { HelmetManager::GetHelmetCellData(39); }, ThrowsText("no helmet cell 39"));
  // Cell 40 would be on page 5, one past the last page of clothes.
  EXPECT_THAT([] { ClothManager::GetClothCellData(40); }, ThrowsText("Cloakroom page 5 not exist!"));
}

// The screens are built before the managers' boot steps, so the cloakroom page hears a selection before the
// helmet manager does: what it marks from the worn record must already name the new helmet.
TEST_F(Cloakroom, TheWornRecordNamesAHelmetAsSoonAsItIsSelectedOrBought) {
  std::vector<int> marked;
  const Velora::Subscriber<int> page([&](int index) {
    EquipmentManager::OnCloakroomSelectionUpdate(index);
    marked.push_back(EquipmentManager::GetEquipmentData().helmetIndex);
  });
  // Subscribed before EnsureInit, so this listener is called ahead of the manager's, in the order
  // described above.
  Events::CloakroomSelectionUpdate += page;
  EquipmentManager::EnsureInit();
  ASSERT_EQ(EquipmentManager::GetEquipmentData().helmetIndex, 40);

  // Bought as the page buys it: the selection first, then the purchase.
  Events::CloakroomSelectionUpdate.Call(41);
  NewHelmet(41);
  Events::CloakroomHelmetBought.Call(41);
  // One mark, from the selection; the purchase is another event and does not call the page again.
  EXPECT_THAT(marked, ElementsAre(41));
  EXPECT_EQ(EquipmentManager::GetEquipmentData().helmetIndex, 41);
  EXPECT_FALSE(EquipmentManager::GetEquipmentData().IsIndexMatching(40));
  EXPECT_EQ(HelmetManager::GetCurrentHelmetData().cellIndex, 41);

  // A cloth selected next keeps it; the old helmet selected again takes the mark back.
  Events::EquipmentChangedRequest.Call(33);
  Events::CloakroomSelectionUpdate.Call(33);
  Events::CloakroomSelectionUpdate.Call(40);
  EXPECT_THAT(marked, ElementsAre(41, 41, 40));
  EXPECT_THAT(EquipmentManager::GetEquipmentData(), FieldsAre(33, 0, 40));

  // A purchase heard alone is put on and named too.
  NewHelmet(42);
  Events::CloakroomHelmetBought.Call(42);
  EXPECT_EQ(EquipmentManager::GetEquipmentData().helmetIndex, 42);
  EXPECT_EQ(HelmetManager::GetEquipmentHelmetIndex(), 42);
  // The listener refers to `marked`, which ends with the test, so it must not stay on the bus.
  Events::CloakroomSelectionUpdate -= page;
}

TEST_F(Cloakroom, WatchedVideosAreCountedApartFromThoseOfBikes) {
  // Counts of bikes under the same cell numbers; they must still be 3 at the end.
  Storage::SetInt("BikeCellWatchedVideosCount1", 3);
  Storage::SetInt("BikeCellWatchedVideosCount41", 3);
  for (const int index : {1, 41, 41}) {  // each manager ignores the other's cells
    ClothManager::AddWatchedVideoToCell(index);
    HelmetManager::AddWatchedVideoToCell(index);
  }
  for (const auto& [key, value] : {std::pair{"ClothCellWatchedVideosCount1", 1},
                                   {"HelmetCellWatchedVideosCount41", 2},
                                   {"BikeCellWatchedVideosCount1", 3},
                                   {"BikeCellWatchedVideosCount41", 3}}) {
    EXPECT_EQ(Storage::GetInt(key), value) << key;
  }
}

TEST_F(Cloakroom, AClothTypeNeedsItsRowOfSettings) {
  using ClothType = ClothData::ClothType;
  // The first of two rows for a type is used. A type without a row throws, unlike a bike rarity,
  // which falls back to defaults.
  SettingsManager::settings().clothTypeSettings = {{ClothType::Shirt, "FIRST", {}},
                                                   {ClothType::Shirt, "SECOND", {}}};
  EXPECT_EQ(ClothManager::GetClothTypeName(ClothType::Shirt), "FIRST");
  EXPECT_THAT([] { ClothManager::GetClothTypeColor(ClothType::Pants); },
              ThrowsText("clothTypeSettings has no row for type 2"));
}

TEST_F(Cloakroom, ASavedTopOrBottomMustNameAPieceOfItsKind) {
  // A saved index is kept if it names a piece of the right kind: 35 is a top, 7 a bottom.
  // Otherwise the first item of the kind is shown and one error logged: 5 is no top and gives 32,
  // 33 is no bottom and gives 0, and 400 is no cell at all.
  const struct {
    const char* key;
    int saved, shown;
    bool isLogged;
  } cases[] = {
      {"currentClothesTopIndex", 35, 35, false},   {"currentClothesBottomIndex", 7, 7, false},
      {"currentClothesTopIndex", 5, 32, true},     {"currentClothesBottomIndex", 33, 0, true},
      {"currentClothesBottomIndex", 400, 0, true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(std::string(row.key) + " " + std::to_string(row.saved));
    // The save is read when the manager starts, so each row needs a process in which that has not
    // happened yet.
    test::InChildProcess([&] {
      Storage::SetInt(row.key, row.saved);
      const bool isTop = std::string_view(row.key) == "currentClothesTopIndex";
      EXPECT_EQ(isTop ? ClothManager::GetTopClothIndex() : ClothManager::GetBottomClothIndex(), row.shown);
      EXPECT_EQ(test::TakeErrors().size(), row.isLogged ? 1u : 0u);
    });
  }
}

}  // namespace
}  // namespace Velora::Application::Managers
