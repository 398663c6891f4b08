/*
 * Owns the store's bike cells, the selected cell and the bike on rent, and answers which bike the
 * player rides. At start it subscribes to the store and menu events, fills the randomizer and
 * loads the cells, checking the presets as it goes. Bikes then reach cells by purchase, video,
 * rent, duel or daily reward. A selection passes through TrySetCurrentBike, which accepts only
 * filled cells, saves the index and tells listeners. A rented bike lies over the selection without
 * replacing it.
 */
#include "game/progression/bikes_manager.h"

#include <ranges>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "framework/helpers/collections.h"
#include "framework/managers/prefabs_manager.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/progression/saved_index.h"
#include "game/race/bike.h"

namespace Velora::Application::Managers {
namespace {

using Entities::BikeCell;
using LockedType = BikeCell::LockedType;
using Rarity = BikeData::Rarity;

constexpr const char* kSelectedKey = "CurrentSelectedBike";
constexpr int kDaysBetweenDailyBikes = 7;
constexpr Rgba kUnlistedRarityColor{0.5f, 0.5f, 0.5f, 1};
constexpr const char* kUnlistedRarityName = "BASIC";

// The view is lazy and refers to the live cells, so its elements can be changed through it, and a
// cell that no longer matches drops out of a later pass.
auto CellsLockedBy(LockedType type) {
  return BikesManager::GetBikeCells() |
         std::views::filter([type](const BikeCell& cell) { return cell.IsLockedBy(type); });
}

// Turns an empty slot into a null pointer so that NotNull can report it under the given name.
const BikeData& BikeIn(const std::optional<BikeData>& slot, const char* what) {
  return engine::NotNull(slot ? &*slot : nullptr, what);
}

const Settings::ApplicationSettings::BikeRaritySettings* FindRarity(Rarity rarity) {
  BikesManager::EnsureInit();
  for (const auto& row : SettingsManager::settings().bikesRaritySettings) {
    if (row.rarity == rarity) return &row;
  }
  return nullptr;
}

// Asks the templates, since asking the pools would start them ahead of their boot step.
void CheckTemplate(const BikeData& bike) {
  const auto templates =
      engine::Templates::LoadAll<Entities::Bike>(Velora::Managers::PrefabsManager::prefabsPath);
  // Compares the exact class of each template; one of a derived class does not count as a match.
  if (std::ranges::none_of(templates, [&](auto* model) { return typeid(*model) == bike.GetBikeType(); })) {
    throw Exceptions::Exception("there is no template of the bike class \"" + bike.bikeType + '"');
  }
}

// A mistake in a preset shows at start, not on the day the bike is won.
void CheckPreset(const BikeData& bike) {
  // Not special means that the name resolved to the default class. If the name is not the
  // default's own, it was not recognised.
  if (!bike.IsSpecial() && bike.bikeType != BikeData::kDefaultModel) {
    throw Exceptions::Exception("there is no bike class \"" + bike.bikeType + '"');
  }
  CheckTemplate(bike);
  // The results are dropped on purpose: the calls are made to look up all five indexes once.
  bike.GetHandlebarMesh();
  bike.GetFrameMesh();
  bike.GetWheelMesh();
  bike.GetFrameColor();
  bike.GetName();
}

}  // namespace

void BikesManager::StaticInit() {
  Subscribe();
  // Done at start so that a settings list with nothing to offer is reported now, not at the first
  // random bike.
  bikeRandomizer().Refill();
  Load();
}

void BikesManager::Subscribe() {
  Events::StoreBikeSelectionUpdate += &OnStoreBikeChosen;
  Events::StoreBikeBought += &OnStoreBikeChosen;
  Events::StoreBikeSocialUnlock += &OnStoreBikeChosen;
  Events::StoreUpdateReqest += &Save;
  Events::StoreSetVideoBikeRequest += &OnStoreSetVideoBikeRequest;
  Events::MenuState += &OnMenuState;
}

void BikesManager::Load() {
  // Comes first because the lookups of cells and pages below read it.
  storeInfo() = StoreInfo::Load();
  for (int index = 0; index < cellsCount(); ++index) {
    const BikeCell& cell = bikeCellsData().emplace_back(index);
    const CellInfo* entry = storeInfo().GetCell(index);
    if (entry && entry->isDefaultBikeSet) StoreInfo::CheckCell(index, [&] { CheckPreset(*cell.bikeData); });
  }
  // A new player rides the first cell, and every bot always does: without its bike no race can be set up.
  StoreInfo::CheckCell(0, [] {
    const CellInfo* first = storeInfo().GetCell(0);
    if (first && first->defaultState == BikeCell::State::Filled) return;
    throw Exceptions::Exception(std::string(first ? "" : "it has no entry in cells, so ") +
                                "it does not start filled (defaultState 1), yet a new player and every bot "
                                "ride it");
  });
  // Read after the cells exist, since the index has to point into them.
  currentSelectedBike() = LoadIndex(kSelectedKey, bikeCellsData());
  // A saved selection can name a cell that is not filled. Cell 0 is the fallback, which the check
  // above requires to start filled.
  if (currentSelectedBike() != 0 && !GetCurrentPlayerBikeCell().IsFilled()) {
    engine::Log::Error("The saved cell " + std::to_string(currentSelectedBike()) + " of '" + kSelectedKey +
                       "' is locked; using 0");
    currentSelectedBike() = 0;
  }
}

void BikesManager::Save() { StorageManager::SetInt(kSelectedKey, currentSelectedBike()); }

BikeCell& BikesManager::GetBikeCellData(int index) {
  storeInfo().GetPageOfCell(index);  // a cell past the list could not be built: it has no page
  return Extensions::ElementAt(bikeCellsData(), index);
}

int BikesManager::GetBikesCount() {
  return static_cast<int>(std::ranges::count_if(bikeCellsData(), &BikeCell::IsFilled));
}

BikeCell& BikesManager::GetCurrentPlayerBikeCell() { return GetBikeCellData(currentSelectedBike()); }

const BikeData& BikesManager::GetCurrentPlayerBikeData() {
  // The rented bike takes precedence, while currentSelectedBike keeps the player's own choice for
  // when the rental ends.
  if (IsCurrentBikeRented()) return *rentedBikeData();
  return BikeIn(GetCurrentPlayerBikeCell().bikeData, "the selected bike");
}

// On a cell that is not filled nothing is changed, saved or announced. Otherwise the index is
// stored before the event, so handlers read the new selection.
bool BikesManager::TrySetCurrentBike(int cellIndex) {
  if (!GetBikeCellData(cellIndex).IsFilled()) return false;
  currentSelectedBike() = cellIndex;
  Save();
  Events::StoreBikeForGameSelected.Call(cellIndex);
  return true;
}

// Drops the answer: picking a locked cell in the store just leaves the old selection.
void BikesManager::OnStoreBikeChosen(int cellIndex) { TrySetCurrentBike(cellIndex); }

BikeData BikesManager::GetRandomBikeData() { return bikeRandomizer().GetRandomBikeData(Rarity::None); }

void BikesManager::AddNewBikeToCell(int cellIndex) {
  BikeCell& cell = GetBikeCellData(cellIndex);
  cell.SetBike(bikeRandomizer().GetRandomBikeData(GetCellRarity(cellIndex)));
  cell.Save();
}

void BikesManager::ReRandomBikeDataOnCell(int cellIndex) {
  BikeCell& cell = GetBikeCellData(cellIndex);
  // Keeps the rarity of the bike being replaced, not that of the page, so the cell must already
  // hold a bike.
  cell.SetBike(bikeRandomizer().GetRandomBikeData(BikeIn(cell.bikeData, "the cell's bike").rarity));
}

void BikesManager::RemoveBikeFromCell(int cellIndex) {
  BikeCell& cell = GetBikeCellData(cellIndex);
  cell.RemoveBike();
  cell.Save();
  // Searches from the front, so the selection moves to the lowest filled cell, whichever one was
  // emptied. With none filled it stays as it was.
  const auto first = std::ranges::find_if(bikeCellsData(), &BikeCell::IsFilled);
  if (first != bikeCellsData().end()) TrySetCurrentBike(first->index);
}

// StoreBikeSelectionUpdate also reaches OnStoreBikeChosen, which saves the selection if the cell
// is filled. The bike therefore has to be in the cell before the events are raised.
void BikesManager::GiveBike(BikeCell& cell, const BikeData& data) {
  currentSelectedBike() = cell.index;
  cell.SetBike(data);
  cell.Save();
  Events::StoreBikeSelectionUpdate.Call(cell.index);
  Events::StoreBikePresetAdded.Call(cell.index);
}

void BikesManager::SetRentedBike(const BikeData& data) {
  rentedBikeData() = data;
  // Carries the index of the selected cell, which has not changed; the rented bike itself is found
  // through GetCurrentPlayerBikeData.
  Events::StoreBikeForGameSelected.Call(currentSelectedBike());
}

void BikesManager::DismissRentedBike() {
  rentedBikeData().reset();
  Events::StoreBikeForGameSelected.Call(currentSelectedBike());
}

// A rental ends at the menu. When Menu redirects to Rent, MenuState is not raised, so the bike is
// still there for that screen.
void BikesManager::OnMenuState() {
  if (IsCurrentBikeRented()) DismissRentedBike();
}

void BikesManager::ApproveRentedBike() {
  if (!IsCurrentBikeRented()) throw Exceptions::Exception("No bike is rented");
  auto cells = CellsLockedBy(LockedType::Rent);
  if (cells.empty()) throw Exceptions::Exception("No rent cell is left for the bike");
  BikeCell& cell = Extensions::Random(cells);
  // Set before the bike is handed to the cell, so that the cell receives and saves it with the
  // Rent rarity.
  rentedBikeData()->SetRarity(Rarity::Rent);
  GiveBike(cell, *rentedBikeData());
  TrySetCurrentBike(cell.index);
}

int BikesManager::GetLockedRentCellsCount() {
  return static_cast<int>(std::ranges::distance(CellsLockedBy(LockedType::Rent)));
}

void BikesManager::AddWatchedVideoToCell(int index) {
  if (index < cellsCount()) GetBikeCellData(index).AddWatchedVideo();
}

int BikesManager::GetVideoCellToUnlock() {
  auto cells = CellsLockedBy(LockedType::Video);
  // The smallest count wins, and the earlier cell on a tie: counts 2, 1, 1 give the second cell.
  // -1 means that no video cell is locked.
  return cells.empty() ? -1 : std::ranges::min_element(cells, {}, &BikeCell::watchedVideosCount)->index;
}

// Takes the bike by value because its rarity is replaced by that of the cell's page.
void BikesManager::OnStoreSetVideoBikeRequest(BikeData data) {
  const int index = GetVideoCellToUnlock();
  if (index == -1) throw Exceptions::Exception("No empty cells");
  data.SetRarity(GetCellRarity(index));
  GiveBike(GetBikeCellData(index), data);
}

BikeCell* BikesManager::GetNearestLockedDuelCell() {
  auto cells = CellsLockedBy(LockedType::Duel);
  // Points at the cell itself, not at a copy, so the caller can unlock it. The nearest is the
  // first in cell order.
  return cells.empty() ? nullptr : &cells.front();
}

void BikesManager::OpenNearestDuelCell() {
  BikeCell* cell = GetNearestLockedDuelCell();
  if (!cell || !cell->bikeData) return;
  currentSelectedBike() = cell->index;
  // Unlocked before the events, since TrySetCurrentBike refuses a cell that is not filled.
  cell->Unlock();
  Events::StoreBikeSelectionUpdate.Call(cell->index);
  TrySetCurrentBike(cell->index);
  Events::DuelBikeReceived.Call();
}

BikeCell& BikesManager::GetDailyRewardBikeByDay(int day) {
  int position = day / kDaysBetweenDailyBikes;
  for (BikeCell& cell : bikeCellsData()) {
    // The position counts down only on daily cells. Day 15 gives 15 / 7 = 2, so two daily cells
    // are passed over and the third is returned; days 0 to 6 give the first.
    if (cell.lockedType == LockedType::Daily && position-- == 0) return cell;
  }
  throw std::out_of_range("The store has no daily bike for day " + std::to_string(day));
}

void BikesManager::OpenCellIfFilled(int cellIndex) {
  BikeCell& cell = GetBikeCellData(cellIndex);
  // Tests for a bike in the cell, not IsFilled, because a locked cell can hold one already.
  if (!cell.bikeData) return;
  cell.Unlock();
  Events::StoreBikePresetAdded.Call(cellIndex);
  TrySetCurrentBike(cellIndex);
}

int BikesManager::GetCellIndexInPage(int cellIndex) {
  // Needed before cellsCountOnPage is read. With 9 cells on a page, cell 20 is at place 2.
  EnsureInit();
  return cellIndex % cellsCountOnPage;
}

Rarity BikesManager::GetCellRarity(int cellIndex) { return storeInfo().GetPageOfCell(cellIndex).rarity; }

Rarity BikesManager::GetPageRarity(int pageIndex) { return storeInfo().GetPage(pageIndex).rarity; }

Rgba BikesManager::GetRarityColor(Rarity rarity) {
  const auto* row = FindRarity(rarity);
  return row ? row->color : kUnlistedRarityColor;
}

std::string BikesManager::GetRarityString(Rarity rarity) {
  const auto* row = FindRarity(rarity);
  return row ? row->name : kUnlistedRarityName;
}

int BikesManager::GetRarityPrice(Rarity rarity) {
  const auto* row = FindRarity(rarity);
  // A rarity without a row in the settings costs 0, and GetUnlockCellPrice passes that on.
  return row ? row->price : 0;
}

int BikesManager::GetUnlockCellPrice(int cellIndex) { return GetRarityPrice(GetCellRarity(cellIndex)); }

}  // namespace Velora::Application::Managers
