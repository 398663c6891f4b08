#pragma once

#include <memory>
#include <string_view>

#include "content/track/scenery.h"
#include "engine/render/renderer.h"

namespace Velora::Content {

// The templates of everything that stands or moves on the track, and of the slab under it.
void RegisterTrackObjects();

namespace TrackObjects {

void RegisterPickups();
void RegisterProps();
void RegisterTraffic();
void RegisterFinish();

// Built by `make` on first use, and then shared by every clone.
std::shared_ptr<engine::Mesh> SharedMesh(std::string_view name, engine::Mesh (*make)());
// Draws `mesh` in its vertex colours.
engine::MeshRenderer& AddLook(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh);
// A box collider around `mesh`.
void AddHull(engine::GameObject& object, const engine::Mesh& mesh);

}  // namespace TrackObjects

}  // namespace Velora::Content
