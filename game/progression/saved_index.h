#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/helpers/record.h"
#include "framework/managers/storage_manager.h"

// Indexes into the settings' lists, as the garage and the cloakroom save them.
namespace Velora::Application::Managers {

using Velora::Managers::StorageManager;

inline std::string CellKey(std::string_view name, int cellIndex) {
  return std::string(name) + std::to_string(cellIndex);
}

// A saved value that `list` is too short for is logged and reads as `fallback`.
template <class List>
int LoadIndex(std::string_view key, const List& list, int fallback = 0) {
  return StorageManager::GetIntInRange(key, fallback, 0, static_cast<int>(list.size()) - 1);
}

// The same for an enumeration that runs from `first` to `last`.
template <class Enum>
Enum LoadEnum(std::string_view key, Enum fallback, Enum first, Enum last) {
  return static_cast<Enum>(StorageManager::GetIntInRange(key, static_cast<int>(fallback),
                                                         static_cast<int>(first), static_cast<int>(last)));
}

// Throws, naming the setting and the file of `owner`, the asset that holds the list, when there is no such
// entry. Grids and saves index these lists long after the file was read.
template <class List>
const auto& SettingAt(const engine::Asset& owner, const List& list, int index, const char* listName) {
  if (index < 0 || index >= std::ssize(list)) {
    const std::string source = Records::SourceOf(owner);
    throw std::out_of_range(listName + (" has no entry " + std::to_string(index)) +
                            (source.empty() ? "" : " in " + source));
  }
  return list[index];
}

}  // namespace Velora::Application::Managers
