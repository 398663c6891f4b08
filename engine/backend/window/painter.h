#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/backend/window/gpu_cache.h"
#include "engine/backend/window/program.h"
#include "engine/backend/window/surface.h"
#include "engine/backend/window/view.h"

namespace engine::window {

// Draws meshes with OpenGL; needs a current context.
class Painter {
 public:
  Painter();

  void BeginFrame();
  // Null is the display.
  void SetTarget(const std::shared_ptr<RenderTexture>& target);
  void ClearColor(Rgba color);
  void ClearDepth();
  // Also takes up the light and the ambient colours as they are now.
  void SetView(const View& view);
  void Draw(const std::shared_ptr<Mesh>& mesh, const Matrix4& localToWorld, const Surface& surface);

  std::vector<Pixel> ReadDisplay();
  std::vector<Pixel> ReadPixels(const RenderTexture& texture) { return cache_.ReadPixels(texture); }
  void WaitUntilDrawn() { glFinish(); }

  const View& view() const { return view_; }
  int drawCalls() const { return drawCalls_; }
  int textureCount() const { return cache_.textureCount(); }

 private:
  const Program& BindTextures(const Surface& surface);
  void SetAtmosphere(const Program& program, const Surface& surface) const;

  std::array<Program, Program::kVariantCount> programs_;
  GpuCache cache_;
  std::shared_ptr<Texture> white_ = std::make_shared<Texture>(1, 1);
  View view_;
  GLuint currentProgram_ = 0;
  int drawCalls_ = 0;
};

}  // namespace engine::window
