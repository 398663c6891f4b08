#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/backend/window/frame_stats.h"
#include "engine/backend/window/gpu_cache.h"
#include "engine/backend/window/program.h"
#include "engine/backend/window/surface.h"
#include "engine/backend/window/view.h"
#include "engine/core/digest.h"

namespace engine::window {

// Draws meshes with OpenGL; needs a current context.
class Painter {
 public:
  // Where the shaded pixels of a frame are counted.
  enum class Pass { Scene, Interface };

  Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;
  ~Painter();

  void BeginFrame();
  void BeginPass(Pass pass);
  // Completes the frame's figures; waits for the driver while fragments are counted.
  void EndFrame();
  // Counting fragments costs the driver a little for every pixel, so it is off unless asked for.
  void CountFragments(bool on) { countFragments_ = on; }
  // Null is the display.
  void SetTarget(const std::shared_ptr<RenderTexture>& target);
  void ClearColor(Rgba color);
  void ClearDepth();
  // Also takes up the light and the ambient colours as they are now.
  void SetView(const View& view);
  // Opaque surfaces drawn out of their order leave their rank in the stencil, so that where two lie at the
  // same depth the one that comes later in the order still wins, as it does drawn in order. `Write` marks
  // what is drawn with the rank; `Settle` draws each surface twice, nearer pixels first, then those at the
  // same depth as a surface of a lower rank (or of its own).
  enum class Ranking { Off, Write, Settle };
  void Rank(Ranking ranking, int rank = 0);
  void ClearRanks();
  // Draws the picture upside down, as the display keeps its rows, so that pixels on the edges of triangles
  // go to the same triangle as on the display.
  void SetUpsideDown(bool upsideDown);
  // The triangles of the `indexCount` indices from `firstIndex` on, or of all from there when it is 0.
  void Draw(const std::shared_ptr<Mesh>& mesh, const Matrix4& localToWorld, const Surface& surface,
            uint32_t firstIndex = 0, uint32_t indexCount = 0);

  std::vector<Pixel> ReadDisplay();
  std::vector<Pixel> ReadPixels(const RenderTexture& texture) { return cache_.ReadPixels(texture); }
  void WaitUntilDrawn() { glFinish(); }

  const View& view() const { return view_; }
  // Adds what the view, the lighting and the fog give every surface drawn now.
  void AddViewTo(Digest& digest) const;
  // Of the last frame, or of the frame so far before EndFrame.
  const FrameStats& stats() const { return stats_; }
  int textureCount() const { return cache_.textureCount(); }

 private:
  struct Lighting {
    Vector3 ambient[3];
    Vector3 toLight, lightColor;
  };

  const Program& BindTextures(const Surface& surface);
  // Brings the program's view up to date when it comes into use.
  void Use(const Program& program);
  void SetAtmosphere(const Program& program, const Surface& surface) const;
  void EndQuery();

  FrameStats stats_;
  std::array<Program, Program::kVariantCount> programs_;
  std::array<uint64_t, Program::kVariantCount> programViews_{};
  GpuCache cache_{stats_};
  std::shared_ptr<Texture> white_ = std::make_shared<Texture>(1, 1);
  View view_;
  Lighting lighting_;
  uint64_t viewSerial_ = 0;
  GLuint currentProgram_ = 0;
  GLuint query_ = 0;
  std::optional<Pass> queriedPass_;  // whose fragments the query counts
  Ranking ranking_ = Ranking::Off;
  int rank_ = 0;
  bool upsideDown_ = false;
  bool countFragments_ = false;
  bool countingFrame_ = false;
};

}  // namespace engine::window
