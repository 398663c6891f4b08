/*
 * Loads the assets of one type from a folder and serves them as a list in load order or through a
 * map keyed by asset name. Load fills both containers, which share ownership; All and Get only
 * read them.
 */
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/resources.h"

namespace Velora::Managers {

// The assets of one kind under a folder, each with a name of its own.
template <class T>
class NamedAssets {
 public:
  // `kind` starts the error messages.
  explicit NamedAssets(const char* kind) : kind_(kind) {}

  void Load(std::string_view folder) {
    all_ = engine::Resources::LoadAll<T>(folder);
    for (const auto& asset : all_) {
      // emplace reports false for a name already present. The map is not cleared between loads, so
      // loading the same assets twice throws here too.
      if (!byName_.emplace(asset->name, asset).second) {
        throw std::invalid_argument(Describe(asset->name) + " already added to the dictionary");
      }
    }
  }

  const std::vector<std::shared_ptr<T>>& All() const { return all_; }

  const std::shared_ptr<T>& Get(std::string_view name) const {
    const auto found = byName_.find(name);
    if (found == byName_.end()) throw std::out_of_range(Describe(name) + " did not found");
    return found->second;
  }

 private:
  std::string Describe(std::string_view name) const {
    return std::string(kind_).append(" with name <b>").append(name).append("</b>");
  }

  // Only the pointer is kept, so the text must outlive this object, as a literal does.
  const char* kind_;
  std::vector<std::shared_ptr<T>> all_;
  // std::less<> lets find take a string_view without building a std::string.
  std::map<std::string, std::shared_ptr<T>, std::less<>> byName_;
};

}  // namespace Velora::Managers
