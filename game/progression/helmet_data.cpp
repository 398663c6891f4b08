/*
 * Holds the helmet of one cloakroom cell as four indexes and turns them into meshes, a texture and
 * a preview position. The constructor loads the indexes from storage and reserves what the cell
 * holds; the two public setters replace all four, save them and then reserve. The getters look the
 * indexes up in the settings at every call. The helmet type decides which list the body index
 * points into, and it is not saved here: the caller passes it in.
 */
#include "game/progression/helmet_data.h"

#include "game/progression/helmet_manager.h"
#include "game/progression/saved_index.h"

namespace Velora::Application::Managers {
namespace {

constexpr const char* kBodyKey = "HelmetBody";
constexpr const char* kJawKey = "HelmetJaw";
constexpr const char* kVisorKey = "HelmetVisor";
constexpr const char* kTextureKey = "HelmetTexture";

// A special helmet keeps its whole model in the field where an assembled one keeps its body, so
// body index 3 means a different entry for each type.
const Settings::CloakroomSettings::HelmetPartData& BodyOf(const HelmetData& helmet) {
  const auto& settings = HelmetManager::settings();
  return helmet.IsSpecial()
             ? SettingAt(settings, settings.specialHelmets, helmet.helmetBodyIndex, "specialHelmets")
             : SettingAt(settings, settings.helmetBodies, helmet.helmetBodyIndex, "helmetBodies");
}

}  // namespace

HelmetData::HelmetData(int cell, HelmetType type) : helmetType(type), cellIndex(cell) {
  // The type must be set before this call, since Load picks the list to check against by it.
  Load(cell);
  // A special helmet is told apart by its model and an assembled one by its texture, so that is
  // the index to reserve.
  const int held = IsSpecial() ? helmetBodyIndex : helmetTextureIndex;
  if (held != 0) HelmetManager::AddReservedHelmet(held, type);
}

void HelmetData::Load(int index) {
  const auto& settings = HelmetManager::settings();
  // A special helmet does not use these indexes, so they need not fit the lists.
  const auto loadPart = [&](const char* name, const auto& list) {
    const std::string key = CellKey(name, index);
    return IsSpecial() ? StorageManager::GetInt(key) : LoadIndex(key, list);
  };
  helmetBodyIndex =
      LoadIndex(CellKey(kBodyKey, index), IsSpecial() ? settings.specialHelmets : settings.helmetBodies);
  helmetJawIndex = loadPart(kJawKey, settings.helmetJaws);
  helmetVisorIndex = loadPart(kVisorKey, settings.helmetVisors);
  helmetTextureIndex = loadPart(kTextureKey, settings.helmetTextures);
}

void HelmetData::Save(int index) const {
  StorageManager::SetInt(CellKey(kBodyKey, index), helmetBodyIndex);
  StorageManager::SetInt(CellKey(kJawKey, index), helmetJawIndex);
  StorageManager::SetInt(CellKey(kVisorKey, index), helmetVisorIndex);
  StorageManager::SetInt(CellKey(kTextureKey, index), helmetTextureIndex);
}

void HelmetData::SetDefaultHelmet(int body, int jaw, int visor, int texture) {
  SetAndSave(body, jaw, visor, texture);
  HelmetManager::AddReservedHelmet(texture, HelmetType::Default);
}

void HelmetData::SetSpecialHelmet(int body) {
  // The jaw, visor and texture values are saved but not looked up: the mesh getters return null
  // for a special helmet, and the texture getter takes the shared one.
  SetAndSave(body, 1, 1, 0);
  HelmetManager::AddReservedHelmet(body, HelmetType::Special);
}

void HelmetData::SetAndSave(int body, int jaw, int visor, int texture) {
  helmetBodyIndex = body;
  helmetJawIndex = jaw;
  helmetVisorIndex = visor;
  helmetTextureIndex = texture;
  Save(cellIndex);
}

std::shared_ptr<engine::Mesh> HelmetData::GetHelmetMeshBody() const { return BodyOf(*this).mesh; }

std::shared_ptr<engine::Mesh> HelmetData::GetHelmetMeshJaw() const {
  if (IsSpecial()) return nullptr;
  const auto& settings = HelmetManager::settings();
  return SettingAt(settings, settings.helmetJaws, helmetJawIndex, "helmetJaws").mesh;
}

std::shared_ptr<engine::Mesh> HelmetData::GetHelmetMeshVisor() const {
  if (IsSpecial()) return nullptr;
  const auto& settings = HelmetManager::settings();
  return SettingAt(settings, settings.helmetVisors, helmetVisorIndex, "helmetVisors").mesh;
}

const std::shared_ptr<engine::Texture>& HelmetData::GetHelmetTexture() const {
  const auto& settings = HelmetManager::settings();
  return IsSpecial() ? settings.specialHelmetTexture
                     : SettingAt(settings, settings.helmetTextures, helmetTextureIndex, "helmetTextures");
}

Vector3 HelmetData::GetHelmetPosition() const { return BodyOf(*this).helmetPosition; }

}  // namespace Velora::Application::Managers
