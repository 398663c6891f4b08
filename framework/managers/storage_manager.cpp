/*
 * Puts typed getters and setters over the engine's Prefs store. Booleans, the range-checked read
 * and the increase and decrease steps are all built on GetInt and SetInt.
 */
#include "framework/managers/storage_manager.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/prefs/prefs.h"

namespace Velora::Managers {

using engine::Prefs;

int StorageManager::GetInt(std::string_view key, int value) { return Prefs::GetInt(key, value); }

float StorageManager::GetFloat(std::string_view key, float value) { return Prefs::GetFloat(key, value); }

std::string StorageManager::GetString(std::string_view key, std::string_view value) {
  return Prefs::GetString(key, value);
}

// The default is passed on as 1 or 0, so it goes through the same comparison as a stored value. A
// stored 2 reads as false even when the default is true.
bool StorageManager::GetBool(std::string_view key, bool value) { return GetInt(key, value ? 1 : 0) == 1; }

int StorageManager::GetIntInRange(std::string_view key, int value, int min, int max) {
  const int saved = GetInt(key, value);
  // The default is accepted even outside the range. With default -1 and range 0 to 4, a missing
  // key quietly gives -1, while a saved 7 is logged and replaced by -1.
  if (saved == value || (saved >= min && saved <= max)) return saved;
  engine::Log::Error("The saved value " + std::to_string(saved) + " of '" + std::string(key) +
                     "' is out of range; using " + std::to_string(value));
  // The stored value is left as it is, so the error is logged on each read until something
  // overwrites it.
  return value;
}

void StorageManager::SetInt(std::string_view key, int value) { Prefs::SetInt(key, value); }

void StorageManager::SetFloat(std::string_view key, float value) { Prefs::SetFloat(key, value); }

void StorageManager::SetString(std::string_view key, std::string_view value) { Prefs::SetString(key, value); }

void StorageManager::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

void StorageManager::IncreaseInt(std::string_view key, int value) {
  // A missing key counts as 0, so a first increase by 5 stores 5.
  SetInt(key, engine::WrapAdd(GetInt(key), value));
}

void StorageManager::DecreaseInt(std::string_view key, int value) {
  SetInt(key, engine::WrapSub(GetInt(key), value));
}

void StorageManager::Remove(std::string_view key) { Prefs::DeleteKey(key); }

void StorageManager::Save() { Prefs::Save(); }

void StorageManager::Clear() {
  Prefs::DeleteAll();
  // Clear makes itself durable; the setters and Remove leave that to the caller.
  Save();
}

}  // namespace Velora::Managers
