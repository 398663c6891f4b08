/*
 * Keeps the helmet cells, which cell is worn and which was last selected, and fills cells with
 * random helmets. Start-up subscribes to the cloakroom events, then loads the page layout, the two
 * saved indexes and the cells, in that order, because the index range comes from the layout. A
 * purchase or a selection goes through PutOn to TrySetCurrentHelmet, which saves and announces the
 * change if the cell is filled. Body, jaw and visor may repeat between cells, while textures and
 * special helmets are drawn through the shared reservations.
 */
#include "game/progression/helmet_manager.h"

#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/progression/saved_index.h"

namespace Velora::Application::Managers {
namespace {

using Entities::HelmetCell;
using HelmetParts = std::vector<Settings::CloakroomSettings::HelmetPartData>;

constexpr const char* kSelectedKey = "currentHelmetIndex";
constexpr const char* kEquipmentKey = "equipmentHelmetIndex";

// Of equal entries, always the first.
int RandomPartIndex(const HelmetParts& parts, const char* listName) {
  const auto& drawn = SettingAt(HelmetManager::settings(), parts,
                                engine::Random::Range(0, static_cast<int>(parts.size())), listName);
  // Entries count as equal when mesh and position match. If entries 2 and 5 are equal, drawing 5
  // returns 2, so equal looks are stored under one index.
  const auto first = std::ranges::find_if(parts, [&](const auto& part) {
    return part.mesh == drawn.mesh && part.helmetPosition == drawn.helmetPosition;
  });
  return static_cast<int>(first - parts.begin());
}

// Throws when the settings lack something that the helmet is drawn with.
void CheckDrawable(const HelmetData& helmet) {
  helmet.GetHelmetMeshBody();
  helmet.GetHelmetMeshJaw();
  helmet.GetHelmetMeshVisor();
  if (!helmet.GetHelmetTexture() && helmet.IsSpecial()) {
    throw Exceptions::Exception(
        Records::NameSource(Records::SourceOf(HelmetManager::settings()), "specialHelmetTexture is not set"));
  }
}

}  // namespace

void HelmetManager::StaticInit() {
  Subscribe();
  Load();
}

void HelmetManager::Subscribe() {
  Events::CloakroomHelmetBought += &PutOn;
  Events::CloakroomSelectionUpdate += &OnCloakroomSelectionUpdate;
}

void HelmetManager::Load() {
  helmetInfo() = HelmetInfo::Load();
  // If a page had 9 cells, a first page index of 2 and 18 helmet cells would give the range 18 to
  // 35. The first cell is also the fallback for both saved indexes.
  const int first = helmetStartIndex() = helmetInfo().GetPage(0).index * cellsCountOnPage;
  const int last = first + cellsCount() - 1;
  currentSelectedHelmetIndex() = StorageManager::GetIntInRange(kSelectedKey, first, first, last);
  equipmentHelmetIndex() = StorageManager::GetIntInRange(kEquipmentKey, first, first, last);
  for (int index = first; index <= last; ++index) {
    const HelmetCell& cell = cellData().emplace_back(index);
    HelmetInfo::CheckCell(index, [&] { CheckDrawable(cell.helmetData); });
  }
}

void HelmetManager::Save() {
  StorageManager::SetInt(kSelectedKey, currentSelectedHelmetIndex());
  StorageManager::SetInt(kEquipmentKey, equipmentHelmetIndex());
}

const Settings::CloakroomSettings& HelmetManager::settings() {
  EnsureInit();
  return SettingsManager::cloakroom();
}

HelmetCell* HelmetManager::FindCell(int index) {
  const auto cell = std::ranges::find(cellData(), index, &HelmetCell::index);
  return cell == cellData().end() ? nullptr : &*cell;
}

HelmetCell& HelmetManager::GetHelmetCellData(int index) {
  HelmetCell* cell = FindCell(index);
  if (!cell) throw std::out_of_range("There is no helmet cell " + std::to_string(index));
  return *cell;
}

void HelmetManager::AddWatchedVideoToCell(int index) {
  // Unlike GetHelmetCellData, this ignores an index that has no helmet cell.
  if (HelmetCell* cell = FindCell(index)) cell->AddWatchedVideo();
}

void HelmetManager::AddNewHelmetToCell(int cellIndex) {
  HelmetCell& cell = GetHelmetCellData(cellIndex);
  if (cell.helmetData.IsSpecial()) {
    cell.SetSpecialHelmet(GetRandonSpecialHelmetIndex());
  } else {
    // Named locals fix the order of the random draws; as arguments of one call they could be
    // evaluated in any order.
    const int body = GetRandomHelmetBodyIndex();
    const int jaw = GetRandomHelmetJawIndex();
    const int visor = GetRandomHelmetVisorIndex();
    cell.SetDefaultHelmet(body, jaw, visor, GetRandomDefaultHelmetTextureIndex());
  }
  cell.Save();
}

bool HelmetManager::TrySetCurrentHelmet(int cellIndex) {
  const HelmetCell& cell = GetHelmetCellData(cellIndex);
  if (!cell.IsFilled()) return false;
  currentSelectedHelmetIndex() = cellIndex;
  Save();
  Events::PlayerHelmetChanged.Call(cell.helmetData);
  return true;
}

void HelmetManager::PutOn(int cellIndex) {
  // Set first because the Save inside TrySetCurrentHelmet writes it too. For a locked cell no save
  // follows here, so the new value stays in memory until the next one.
  equipmentHelmetIndex() = cellIndex;
  TrySetCurrentHelmet(cellIndex);
}

void HelmetManager::OnCloakroomSelectionUpdate(int cellIndex) {
  // Lower numbers are cloth cells: with a start index of 18, selecting 17 is ignored and 18 is put
  // on.
  if (cellIndex >= helmetStartIndex()) PutOn(cellIndex);
}

const HelmetParts& HelmetManager::GetSpecialHelmets() { return settings().specialHelmets; }

int HelmetManager::GetRandomHelmetBodyIndex() {
  return RandomPartIndex(settings().helmetBodies, "helmetBodies");
}

int HelmetManager::GetRandomHelmetJawIndex() { return RandomPartIndex(settings().helmetJaws, "helmetJaws"); }

int HelmetManager::GetRandomHelmetVisorIndex() {
  return RandomPartIndex(settings().helmetVisors, "helmetVisors");
}

int HelmetManager::GetRandomDefaultHelmetTextureIndex() {
  return reservedHelmets().DrawFree(HelmetType::Default, settings().helmetTextures, "helmetTextures");
}

int HelmetManager::GetRandonSpecialHelmetIndex() {
  return reservedHelmets().DrawFree(HelmetType::Special, GetSpecialHelmets(), "specialHelmets");
}

}  // namespace Velora::Application::Managers
