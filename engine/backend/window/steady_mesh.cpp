/*
 * Compares the mesh just built with the one last shown and swaps the two only when they differ, so
 * an unchanged mesh keeps both its address and its revision.
 */
#include "engine/backend/window/steady_mesh.h"

#include <cstring>

namespace engine::window {

const std::shared_ptr<Mesh>& SteadyMesh::Finish() {
  const Mesh &built = *building_, &last = *shown_;
  // memcmp takes no null pointer, even for nothing.
  const bool same = built.indices() == last.indices() && built.vertices().size() == last.vertices().size() &&
                    (built.vertices().empty() || std::memcmp(built.vertices().data(), last.vertices().data(),
                                                             built.vertices().size() * sizeof(Vertex)) == 0);
  if (!same) std::swap(building_, shown_);
  return shown_;
}

}  // namespace engine::window
