/*
 * Runs one mesh method over a family's road and the records of its three lists; a null road or
 * record fails the NotNull check.
 */
#include "game/track/generation_type.h"

#include "engine/core/object.h"

namespace Velora::Application::Managers {

namespace {

void ForEachRecord(const GenerationType& family, void (PresetInfo::*action)()) {
  (engine::NotNull(family.road.get(), "The road of a track family").*action)();
  // A record that stands in two of the lists gets the call twice.
  for (const PresetList* list : {&family.decorations, &family.contents, &family.contentsAllowedNearBorders}) {
    for (const auto& record : *list) (engine::NotNull(record.get(), "A record of a track family").*action)();
  }
}

}  // namespace

void GenerationType::LoadAll() const { ForEachRecord(*this, &PresetInfo::LoadMeshes); }

void GenerationType::UnloadAll() const { ForEachRecord(*this, &PresetInfo::UnloadMeshes); }

}  // namespace Velora::Application::Managers
