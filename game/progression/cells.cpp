/*
 * Builds store and cloakroom cells by merging the save with the grid, and writes them back. The
 * base constructor reads the video count, then each derived constructor finds its page and entry,
 * calls LoadState and fills in its item. The grids come from the managers, so a manager must have
 * loaded its grid before it builds cells. Changes stay in memory until Save, except that Unlock
 * and AddWatchedVideo save by themselves.
 */
#include "game/progression/cells.h"

#include <algorithm>

#include "game/progression/bikes_manager.h"
#include "game/progression/cloth_manager.h"
#include "game/progression/helmet_manager.h"
#include "game/progression/saved_index.h"

namespace Velora::Application {
namespace {

using Managers::StorageManager;

constexpr const char* kBikePrefix = "BikeCell";
constexpr const char* kClothPrefix = "ClothCell";
constexpr const char* kHelmetPrefix = "HelmetCell";
constexpr const char* kStateKey = "State";
constexpr const char* kVideosKey = "WatchedVideosCount";

}  // namespace

namespace Entities {

// Uses the bike keys, so another kind of cell must pass its own prefix or it would share saved
// values with bikes.
BaseCell::BaseCell(int cellIndex) : BaseCell(cellIndex, kBikePrefix) {}

// A count saved past the goal (older builds counted on) reads as the goal.
BaseCell::BaseCell(int cellIndex, const char* keyPrefix) : index(cellIndex), keyPrefix_(keyPrefix) {
  // With the goal at 4, a saved 7 reads as 4.
  watchedVideosCount = std::min(StorageManager::GetInt(Key(kVideosKey)), watchedVideosNeeded);
}

std::string BaseCell::Key(const char* name) const { return keyPrefix_ + Managers::CellKey(name, index); }

void BaseCell::LoadState(const Managers::GridPageInfo& page, const Managers::GridCellInfo* entry) {
  state = Managers::LoadEnum(Key(kStateKey), State::None, State::None, State::Filled);
  // A state from the save wins; the grid's default counts only when the load gives None.
  if (state == State::None) state = entry ? entry->defaultState : State::Locked;
  // The lock type is not saved, so a change in the grid also reaches players with existing saves.
  lockedType = entry && entry->lockedType != LockedType::None ? entry->lockedType : page.defaultLockedType;
}

void BaseCell::SaveState() const { StorageManager::SetInt(Key(kStateKey), static_cast<int>(state)); }

void BaseCell::Save() const { StorageManager::SetInt(Key(kVideosKey), watchedVideosCount); }

void BaseCell::Unlock() {
  state = State::Filled;
  // Save is virtual: for a derived cell it also writes the state just set and the item.
  Save();
}

void BaseCell::AddWatchedVideo() {
  if (watchedVideosCount >= watchedVideosNeeded) return;
  ++watchedVideosCount;
  Save();
}

float BaseCell::GetVideosProgress() const {
  // Without the casts, 1 of 4 videos would give 0 instead of 0.25.
  return static_cast<float>(watchedVideosCount) / static_cast<float>(watchedVideosNeeded);
}

BikeCell::BikeCell(int cellIndex) : BaseCell(cellIndex) {
  const auto& grid = Managers::BikesManager::GetStoreInfo();
  const auto& page = grid.GetPageOfCell(cellIndex);
  const auto* entry = grid.GetCell(cellIndex);
  LoadState(page, entry);
  // A preset bike is built whatever the state, so a locked cell can show one.
  if (entry && entry->isDefaultBikeSet) {
    bikeData.emplace(*entry, page);
  } else if (IsFilled()) {
    bikeData.emplace(cellIndex);
  }
}

void BikeCell::SetBike(const Managers::BikeData& data) {
  state = State::Filled;
  bikeData = data;
}

void BikeCell::RemoveBike() {
  // The lock type and the video count stay as they were.
  Lock();
  bikeData.reset();
}

void BikeCell::Save() const {
  BaseCell::Save();
  SaveState();
  // With no bike, its earlier saved values are left in place.
  if (bikeData) bikeData->Save(index);
}

HelmetCell::HelmetCell(int cellIndex) : BaseCell(cellIndex, kHelmetPrefix) {
  const auto& grid = Managers::HelmetManager::GetHelmetInfo();
  const auto& page = grid.GetPageByIndex(cellIndex / Managers::kCellsOnPage);
  const auto* entry = grid.GetCell(cellIndex);
  LoadState(page, entry);
  price = page.price;
  helmetData = {cellIndex, page.helmetType};
  // Runs after LoadState, so the first item is filled even if the save says locked.
  if (entry && entry->isFirstItem) SetDefaultHelmet(0, 0, 0, 0);
}

void HelmetCell::SetDefaultHelmet(int body, int jaw, int visor, int texture) {
  state = State::Filled;
  helmetData.SetDefaultHelmet(body, jaw, visor, texture);
}

void HelmetCell::SetSpecialHelmet(int body) {
  state = State::Filled;
  helmetData.SetSpecialHelmet(body);
}

void HelmetCell::Save() const {
  BaseCell::Save();
  SaveState();
  helmetData.Save(index);
}

}  // namespace Entities

namespace Managers {

ClothCell::ClothCell(int cellIndex) : BaseCell(cellIndex, kClothPrefix) {
  const auto& grid = ClothManager::GetClothesInfo();
  const auto& page = grid.GetPageOfCell(cellIndex);
  const auto* entry = grid.GetCell(cellIndex);
  LoadState(page, entry);
  price = page.price;
  // Building the data loads the saved texture and reserves it unless it is 0.
  clothData = {cellIndex, page.clothType};
  if (entry && entry->isFirstItem) SetCloth(0);
}

void ClothCell::SetCloth(int textureIndex) {
  state = State::Filled;
  clothData.SetClothTexture(textureIndex);
}

void ClothCell::Save() const {
  BaseCell::Save();
  SaveState();
  clothData.Save(index);
}

}  // namespace Managers
}  // namespace Velora::Application
