/*
 * Tests the bike cells of the store: how they are read from grid and save, how they are filled,
 * selected, rented and unlocked, and how random bikes are drawn. The fixture lays out a small grid
 * before the manager is used, and the tests then call BikesManager or raise store events. Results
 * are read from three sides: the cells in memory, the saved keys and the order of the recorded
 * events. Building a BikeCell or BikeData from an index reads the save afresh, which tells saved
 * changes from unsaved ones.
 */
#include <set>

#include "game/race/bike.h"
#include "tests/game/progression/garage_fixture.h"

namespace Velora::Application::Managers {
namespace {

using test::ThrowsText;
using testing::ElementsAre;
using Rarity = BikeData::Rarity;

// Cells come eight to a page. On page 0 they are sold for gems and filled from 0 to 2. On page 1,
// cells 8 and 9 take videos, 10 and 11 rented bikes, 12 and 13 daily rewards, 14 and 15 duel
// bikes; of these, 12 and 14 hold a bike from the start.
class Bikes : public GarageTest {
 protected:
  // The pages are out of order on purpose.
  Bikes() {
    SetGrid(
        kBikes, 2,
        R"({"index": 1, "defaultLockedType": 4, "rarity": 3}, {"index": 0, "defaultLockedType": 1, "rarity": 1})",
        R"(
      {"index": 0, "defaultState": 1, "isDefaultBikeSet": true, "frameIndex": 2, "nameIndex": 3},
      {"index": 1, "defaultState": 1},
      {"index": 2, "defaultState": 1},
      {"index": 8, "lockedType": 5}, {"index": 9, "lockedType": 5},
      {"index": 10, "lockedType": 6}, {"index": 11, "lockedType": 6},
      {"index": 12, "lockedType": 7, "isDefaultBikeSet": true}, {"index": 13, "lockedType": 7},
      {"index": 14, "lockedType": 8, "isDefaultBikeSet": true, "bikeType": "QuadBike2"},
      {"index": 15, "lockedType": 8})");
    Record(
        {"StoreBikeForGameSelected", "StoreBikeSelectionUpdate", "StoreBikePresetAdded", "DuelBikeReceived"});
  }

  static Entities::BikeCell& Cell(int index) { return BikesManager::GetBikeCellData(index); }
  static int Selected() {
    // Each use also checks that the saved selection agrees with the manager's.
    EXPECT_EQ(Storage::GetInt("CurrentSelectedBike"), BikesManager::currentSelectedBike());
    return BikesManager::currentSelectedBike();
  }

  // It has no rarity; the cell that takes it in supplies one, Epic for a video cell and Rent for a
  // rent cell.
  const BikeData offered{1, 2, 3, 4, Rarity::None, 5};
};

TEST_F(Bikes, CellsMergeTheSaveWithTheGrid) {
  // The save is seeded before the first cell is read. Cell 2 shows a saved state beating the
  // grid's, and cell 3 is filled by the save alone, having no entry in the grid.
  Storage::SetInt("FrameIndex0", 1);  // a preset ignores it
  Storage::SetInt("BikeCellState2", 0);
  Storage::SetInt("BikeCellState3", 1);
  const BikeData saved{1, 2, 3, 4, Rarity::Epic, 5};
  for (const auto& [key, value] : {std::pair{"SteeringWheelIndex3", 1},
                                   {"FrameIndex3", 2},
                                   {"WheelIndex3", 3},
                                   {"FrameColorIndex3", 4},
                                   {"BikeRarity3", 3},
                                   {"NameIndex3", 5}}) {
    Storage::SetInt(key, value);
  }
  Storage::SetString("BikeType3", "DefaultBike");

  const struct {
    int index;
    bool filled;
    LockedType lock;
    bool hasBike;
  } cases[] = {{0, true, LockedType::Gems, true},   {1, true, LockedType::Gems, true},
               {2, false, LockedType::Gems, false}, {3, true, LockedType::Gems, true},
               {4, false, LockedType::Gems, false}, {8, false, LockedType::Video, false},
               {14, false, LockedType::Duel, true}};
  for (const auto& [index, filled, lock, hasBike] : cases) {
    SCOPED_TRACE(index);
    EXPECT_EQ(Cell(index).IsFilled(), filled);
    EXPECT_EQ(Cell(index).lockedType, lock);
    EXPECT_EQ(Cell(index).bikeData.has_value(), hasBike);
    // Empty is not enough: cell 8 is empty too, but it opens by video and cannot be bought.
    EXPECT_EQ(Cell(index).IsPurchasable(), index == 2 || index == 4);
  }
  // Frame 2 and name 3 come from the preset, and Rare from page 0, although that page is listed
  // second.
  EXPECT_EQ(Cell(0).bikeData, BikeData(0, 2, 0, 0, Rarity::Rare, 3));
  EXPECT_EQ(Cell(3).bikeData, saved);
  EXPECT_FALSE(Cell(1).bikeData->IsSpecial());
  EXPECT_TRUE(Cell(14).bikeData->IsSpecial());
  EXPECT_EQ(Cell(14).bikeData->GetBikeType(), typeid(Entities::QuadBike2));
  // Cells 0, 1 and 3. The bikes in 12 and 14 are still locked and do not count.
  EXPECT_EQ(BikesManager::GetBikesCount(), 3);
  EXPECT_THAT([] { Cell(16); }, ThrowsText("Store page 2 not exist!"));
}

TEST_F(Bikes, RarityDecidesPriceLabelAndName) {
  // With two rows for one rarity the first is used. Cell 13 lies on page 1, which is Epic, hence
  // its price of 70; cell 7 is Rare, has no row and falls back to 0, "BASIC" and grey.
  SettingsManager::settings().bikesRaritySettings = {{Rarity::Epic, "FIRST", {1, 0, 0}, 70},
                                                     {Rarity::Epic, "SECOND", {}, 1}};
  EXPECT_EQ(BikesManager::GetCellIndexInPage(13), 5);
  EXPECT_EQ(BikesManager::GetUnlockCellPrice(13), 70);
  EXPECT_EQ(BikesManager::GetRarityString(Rarity::Epic), "FIRST");
  EXPECT_EQ(BikesManager::GetRarityColor(Rarity::Epic), (Rgba{1, 0, 0}));
  EXPECT_EQ(BikesManager::GetUnlockCellPrice(7), 0);
  EXPECT_EQ(BikesManager::GetRarityString(Rarity::Rare), "BASIC");
  EXPECT_EQ(BikesManager::GetRarityColor(Rarity::Rare), (Rgba{0.5f, 0.5f, 0.5f}));

  const auto& items = SettingsManager::items();
  for (const auto& [rarity, names] : {std::pair{Rarity::Epic, items.bikeNames},
                                      {Rarity::Mythic, items.mythicBikeNames},
                                      {Rarity::Duel, items.duelBikeNames}}) {
    EXPECT_EQ(BikeData(0, 0, 0, 0, rarity, 2).GetName(), names.at(2));
  }
}

TEST_F(Bikes, ABoughtCellIsSelectedOnlyOnceItIsFilled) {
  int index = 4;
  // The manager has to be listening before the events are raised.
  BikesManager::EnsureInit();
  for (auto* unlocked : {&Events::StoreBikeBought, &Events::StoreBikeSocialUnlock}) {
    const int before = Selected();
    // Cells 5 and 6 in turn, still empty, so the selection stays. The recorded
    // StoreBikeSelectionUpdate is this raise itself; the manager answers once, after the purchase.
    Events::StoreBikeSelectionUpdate.Call(++index);
    EXPECT_EQ(Selected(), before);
    BikesManager::AddNewBikeToCell(index);
    unlocked->Call(index);
    EXPECT_EQ(Selected(), index);
    EXPECT_EQ(BikesManager::GetCurrentPlayerBikeData().rarity, Rarity::Rare);
    EXPECT_THAT(TakeEvents(), ElementsAre("StoreBikeSelectionUpdate", "StoreBikeForGameSelected"));
  }

  const BikeData bought = *Cell(index).bikeData;
  BikesManager::ReRandomBikeDataOnCell(index);
  EXPECT_NE(Cell(index).bikeData, bought);
  EXPECT_EQ(Cell(index).bikeData->rarity, Rarity::Rare);
  EXPECT_EQ(BikeData(index), bought);  // not saved

  BikesManager::RemoveBikeFromCell(index);
  // Read from the save, so the removal was stored. The selection falls back to cell 0.
  EXPECT_TRUE(Entities::BikeCell(index).IsPurchasable());
  EXPECT_EQ(Selected(), 0);
}

TEST_F(Bikes, RandomPartsComeAgainOnlyWhenTheirListIsUsedUp) {
  auto& items = SettingsManager::items();
  // Entry 1 is the one open to random bikes, so it comes up every time, used up or not.
  items.handlebars = {{false, nullptr}, {true, nullptr}, {false, nullptr}};
  items.frameColors.resize(5);
  std::set<std::vector<int>> orders;
  for (int round = 0; round < 6; ++round) {
    std::vector<int> colors;
    for (int i = 0; i < 5; ++i) {
      const BikeData bike = BikesManager::GetRandomBikeData();
      EXPECT_EQ(bike.handlebarIndex, 1);
      EXPECT_EQ(bike.rarity, Rarity::None);
      colors.push_back(bike.frameColorIndex);
    }
    // Five draws from five colours must give each colour once, in any order.
    EXPECT_THAT(colors, testing::UnorderedElementsAre(0, 1, 2, 3, 4));
    orders.insert(colors);
  }
  // At least two of the six rounds must differ in order, which a fixed sequence would not achieve.
  EXPECT_GT(orders.size(), 1u);
}

TEST_F(Bikes, AnOfferedBikeGoesToTheVideoCellWithTheFewestVideos) {
  EXPECT_EQ(BikesManager::GetVideoCellToUnlock(), 8);
  // Cell 8 gets two videos and cell 9 one; 16 is outside the grid and is ignored.
  for (const int index : {8, 8, 9, 16}) BikesManager::AddWatchedVideoToCell(index);
  EXPECT_EQ(Cell(8).GetVideosProgress(), 0.5f);

  // Cell 9 has fewer videos and goes first. It is then filled, which leaves 8, and the third offer
  // finds no cell.
  for (const int expected : {9, 8}) {
    Events::StoreSetVideoBikeRequest.Call(offered);
    EXPECT_EQ(Selected(), expected);
    EXPECT_EQ(Entities::BikeCell(expected).bikeData, BikeData(1, 2, 3, 4, Rarity::Epic, 5));
    EXPECT_THAT(TakeEvents(),
                ElementsAre("StoreBikeSelectionUpdate", "StoreBikeForGameSelected", "StoreBikePresetAdded"));
  }
  EXPECT_THAT([&] { Events::StoreSetVideoBikeRequest.Call(offered); }, ThrowsText("No empty cells"));
}

TEST_F(Bikes, ARentedBikeIsRiddenUntilTheMenuUnlessItIsKept) {
  EXPECT_THAT(BikesManager::ApproveRentedBike, ThrowsText("No bike is rented"));
  BikesManager::SetRentedBike(offered);
  EXPECT_EQ(BikesManager::GetCurrentPlayerBikeData(), offered);
  Events::MenuState.Call();
  // A second return to the menu finds no rented bike to give back and must do no harm.
  Events::MenuState.Call();
  EXPECT_EQ(BikesManager::GetCurrentPlayerBikeData(), Cell(0).bikeData);
  EXPECT_THAT(TakeEvents(), ElementsAre("StoreBikeForGameSelected", "StoreBikeForGameSelected"));

  for (const int left : {1, 0}) {
    BikesManager::SetRentedBike(offered);
    // Drops the events of the renting, so that those of the approval stand alone.
    TakeEvents();
    BikesManager::ApproveRentedBike();
    EXPECT_THAT(TakeEvents(), ElementsAre("StoreBikeSelectionUpdate", "StoreBikeForGameSelected",
                                          "StoreBikePresetAdded", "StoreBikeForGameSelected"));
    EXPECT_TRUE(BikesManager::IsCurrentBikeRented());
    Events::MenuState.Call();
    // Either rent cell may be taken first; after two rounds both are, and a third approval throws.
    EXPECT_THAT(Selected(), testing::AnyOf(10, 11));
    EXPECT_EQ(BikesManager::GetCurrentPlayerBikeData(), BikeData(1, 2, 3, 4, Rarity::Rent, 5));
    EXPECT_EQ(BikesManager::GetLockedRentCellsCount(), left);
  }
  BikesManager::SetRentedBike(offered);
  EXPECT_THAT(BikesManager::ApproveRentedBike, ThrowsText("No rent cell is left"));
}

TEST_F(Bikes, DuelsAndTheCalendarOpenOnlyCellsThatHoldABike) {
  BikesManager::OpenNearestDuelCell();
  // The first call opens cell 14. The nearest locked one is then 15, which holds no bike, so the
  // second call changes nothing and raises none of the recorded events.
  BikesManager::OpenNearestDuelCell();
  EXPECT_EQ(Selected(), 14);
  EXPECT_EQ(BikesManager::GetNearestLockedDuelCell(), &Cell(15));
  EXPECT_THAT(TakeEvents(), ElementsAre("StoreBikeSelectionUpdate", "StoreBikeForGameSelected",
                                        "StoreBikeForGameSelected", "DuelBikeReceived"));

  for (const int day : {6, 7})
    BikesManager::OpenCellIfFilled(BikesManager::GetDailyRewardBikeByDay(day).index);
  EXPECT_EQ(Selected(), 12);
  // Weeks of seven days counted from 0 fit these numbers: 6 / 7 is 0 for cell 12, 13 / 7 is 1 for
  // cell 13, and 14 / 7 is 2, past the two daily cells.
  EXPECT_EQ(BikesManager::GetDailyRewardBikeByDay(13).index, 13);
  EXPECT_THAT(TakeEvents(), ElementsAre("StoreBikePresetAdded", "StoreBikeForGameSelected"));
  EXPECT_THAT([] { BikesManager::GetDailyRewardBikeByDay(14); }, ThrowsText("no daily bike for day 14"));
}

}  // namespace
}  // namespace Velora::Application::Managers
