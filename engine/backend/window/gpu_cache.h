#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/backend/window/frame_stats.h"
#include "engine/backend/window/gl.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine::window {

// The OpenGL copies of meshes and textures: made on first use, refreshed after an edit, and freed after
// their asset. What remains at the end goes with the context.
class GpuCache {
 public:
  static constexpr int kUnits = 4;

  explicit GpuCache(FrameStats& stats) : stats_(stats) {}

  void BindMesh(const std::shared_ptr<Mesh>& mesh);
  // `unmipped` samples a smooth, clamped texture at its full size alone, whatever its mipmaps.
  void BindTexture(int unit, const std::shared_ptr<Texture>& texture, bool unmipped = false);
  // Directs drawing into the texture; null directs it to the display.
  void BindTarget(const std::shared_ptr<RenderTexture>& target);
  // Transparent while nothing has been drawn into it.
  std::vector<Pixel> ReadPixels(const RenderTexture& texture);
  void FreeExpired();
  // The textures and render targets that have an OpenGL copy.
  int textureCount() const { return static_cast<int>(textures_.size()); }

 private:
  struct Copy {
    std::weak_ptr<Asset> asset;
    uint64_t revision = 0;
  };
  struct MeshCopy : Copy {
    GLuint layout = 0, vertices = 0, indices = 0;
  };
  struct TextureCopy : Copy {
    GLuint image = 0, framebuffer = 0, depth = 0;
    GLint filter = 0, wrap = 0;  // as last set, so that a draw sets them only on a change
  };

  static void DeleteTarget(const TextureCopy& copy);
  // Leaves the texture bound to the active unit.
  TextureCopy& Upload(const std::shared_ptr<Texture>& texture);
  void Bind(GLuint image);

  FrameStats& stats_;

  // An address can come back with another asset; the revision tells them apart.
  std::unordered_map<const Mesh*, MeshCopy> meshes_;
  std::unordered_map<const Texture*, TextureCopy> textures_;
  // What each unit holds, so that rebinding the same image costs nothing.
  GLuint bound_[kUnits] = {};
  GLuint samplers_[kUnits] = {};  // 0 where the texture's own settings apply
  GLuint unmipped_ = 0;           // made on first use
  int activeUnit_ = 0;
};

}  // namespace engine::window
