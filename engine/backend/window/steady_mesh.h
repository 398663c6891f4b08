#pragma once

#include <memory>

#include "engine/render/mesh.h"

namespace engine::window {

// A mesh rebuilt every frame that goes to the driver only when it comes out different:
//
//   Mesh& mesh = sky.Begin();  // empty
//   AddSky(mesh, ...);
//   painter.Draw(sky.Finish(), ...);
class SteadyMesh {
 public:
  Mesh& Begin() {
    building_->Clear();
    return *building_;
  }
  // The mesh as built, or the last frame's when they are the same (so its copy in the driver stands).
  const std::shared_ptr<Mesh>& Finish();

 private:
  std::shared_ptr<Mesh> building_ = std::make_shared<Mesh>();
  std::shared_ptr<Mesh> shown_ = std::make_shared<Mesh>();
};

}  // namespace engine::window
