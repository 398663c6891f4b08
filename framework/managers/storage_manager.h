#pragma once

#include <string>
#include <string_view>

namespace Velora::Managers {

// Saved values. A write is visible at once and becomes durable with Save; getters answer `value` for a
// missing key.
class StorageManager {
 public:
  static int GetInt(std::string_view key, int value = 0);
  static float GetFloat(std::string_view key, float value = 0);
  static std::string GetString(std::string_view key, std::string_view value = {});
  // Stored as 1 or 0; only 1 reads as true.
  static bool GetBool(std::string_view key, bool value = false);
  // For a saved index or enumeration: a value outside [min, max] is logged and reads as the default, so that
  // a stale save never stops the game from starting.
  static int GetIntInRange(std::string_view key, int value, int min, int max);

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void SetBool(std::string_view key, bool value);
  static void IncreaseInt(std::string_view key, int value);
  static void DecreaseInt(std::string_view key, int value);
  static void Remove(std::string_view key);

  static void Save();
  static void Clear();
};

}  // namespace Velora::Managers
