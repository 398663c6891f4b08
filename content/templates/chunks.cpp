/*
 * Registers four track templates by path. The empty chunk gets a single component; the other three
 * get a generation component that is handed a pointer to the engine component on the same object.
 */
#include "content/templates/chunks.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/resources/templates.h"
#include "game/track/preset_constructor.h"

namespace Velora::Content {

void RegisterChunks() {
  using namespace Application::Entities;
  using engine::GameObject;
  using engine::Templates;
  Templates::Register("Prefabs/Track/PresetConstructor",
                      [](GameObject& root) { root.AddComponent<PresetConstructor>(); });
  Templates::Register("Prefabs/Track/GenerationMesh", [](GameObject& root) {
    // The right side of an assignment runs first, so the renderer is on the object before
    // GenerationMesh is added.
    root.AddComponent<GenerationMesh>().meshRenderer = &root.AddComponent<engine::MeshRenderer>();
  });
  Templates::Register("Prefabs/Track/GenerationMeshCollider", [](GameObject& root) {
    root.AddComponent<GenerationMeshCollider>().meshCollider = &root.AddComponent<engine::MeshCollider>();
  });
  Templates::Register("Prefabs/Track/GenerationBoxCollider", [](GameObject& root) {
    root.AddComponent<GenerationBoxCollider>().boxCollider = &root.AddComponent<engine::BoxCollider>();
  });
}

}  // namespace Velora::Content
