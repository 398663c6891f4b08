/*
 * Answers the application's identity and its data folder, and writes files there. A folder given
 * to SetDataFolder takes precedence over that of the preferences until an empty one is set.
 */
#include "engine/platform/device.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/prefs/prefs.h"

namespace engine {
namespace {

std::string dataFolderOverride;

}  // namespace

std::string_view Device::packageName() { return "com.velora.race"; }

std::string_view Device::version() { return VELORA_VERSION; }

std::string Device::dataFolder() {
  return dataFolderOverride.empty() ? Prefs::UserDataFolder() : dataFolderOverride;
}

void Device::SetDataFolder(std::string folder) { dataFolderOverride = std::move(folder); }

void Device::WriteDataFile(std::string_view name, std::string_view bytes) {
  const std::filesystem::path folder = dataFolder();
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / name;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
  // Flushes what is still buffered, so that a full disk shows in the check below.
  file.close();
  if (!file) throw std::runtime_error("Cannot write " + path.string());
}

}  // namespace engine
