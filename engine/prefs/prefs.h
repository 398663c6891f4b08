#pragma once

#include <string>
#include <string_view>

namespace engine {

// Persistent preferences: typed values held in memory and written to an SQLite file by Save. Until Open is
// called there is no file, which is what tests and headless runs use. A key read as another type than it
// was written with answers the default.
class Prefs {
 public:
  // $XDG_DATA_HOME/velora-race, or ~/.local/share/velora-race.
  static std::string UserDataFolder();

  // Replaces the values in memory with the file's, creating the file and its folder when they are missing or
  // the file is empty. A file that is not a sound save (another database, a damaged one, not a database at
  // all) or that cannot be written, or a folder that cannot be made or written, throws std::runtime_error,
  // naming the file and the fault, and the file is left untouched.
  static void Open(const std::string& file);
  // Lets go of the file once its write-ahead log is folded back, so that it holds the saved values by itself.
  // What was not saved stays in memory only, as before Open; a failure is logged.
  static void Close();
  // Drops what was not saved, as a killed process would.
  static void DiscardUnsaved();

  static bool HasKey(std::string_view key);
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes the changes in one transaction. A failure is logged, and the changes stay pending for the next
  // Save: a full disk must not abort the game logic that asked.
  static void Save();
};

}  // namespace engine
