#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/backend/window/gl.h"
#include "engine/core/object.h"

namespace engine::window {

// While the view holds still, the opaque surfaces that have not changed for a while are drawn once into a
// kept picture, colour, depth and stencil; each frame then starts from a copy of it and draws only the rest.
// That is the picture drawing everything would give: an opaque surface overwrites what it covers and the
// depth test settles the rest whatever the order, but for ties of depth, which the ranks in the stencil
// settle as the order would (see Painter::Rank). The picture is dropped as soon as the view, the lighting,
// the sky, the background or a kept surface changes, or a kept surface is not drawn.
//
// Frames that use it are drawn offscreen and copied to the display, which costs about what shading a fifth
// of the display does; the copies between the two pictures are plain memory copies.
class StillWorld {
 public:
  enum class Plan {
    Direct,  // draw everything onto the display
    Build,   // draw the kept surfaces, then Keep, then the rest
    Reuse,   // Restore, then draw the surfaces not kept
  };
  // One opaque surface of the frame, in drawing order, with a fingerprint of all its drawing takes.
  struct Surface {
    Object::Id renderer;
    uint64_t digest = 0;
    bool kept = false;  // out: in the kept picture
  };

  // How long a surface must stay the same to be kept.
  static constexpr uint32_t kQuietFrames = 30;
  // The kept surfaces rank 2, 4, 6 ... in the stencil, in their order (see Painter::Rank), and the sky last.
  static constexpr int kMostKept = 126;
  static constexpr int kSkyRank = 255;

  StillWorld();
  StillWorld(const StillWorld&) = delete;
  StillWorld& operator=(const StillWorld&) = delete;
  ~StillWorld();

  // Off, every frame is drawn directly.
  void SetEnabled(bool on);

  // Starts a frame: whether `view`, a fingerprint of the view, the lighting and the background, is the last
  // frame's. Until it holds, every frame is drawn directly.
  bool Holds(uint64_t view);
  // Then, how the frame's world is drawn; marks the surfaces that the kept picture holds.
  Plan Decide(std::span<Surface> surfaces);

  // Directs drawing into the offscreen frame, sized to the display.
  void BindFrame();
  // The offscreen frame as it is now becomes the kept picture.
  void Keep();
  // The offscreen frame starts as the kept picture; drawing is directed into it.
  void Restore();
  // Copies the offscreen frame onto the display and directs drawing there.
  void Present();

 private:
  struct Slot {
    uint32_t generation = 0;
    uint64_t epoch = 0;  // of the view it was seen in
    uint64_t digest = 0;
    uint32_t quietFrames = 0;
    uint64_t keptIn = 0;  // the picture that holds it
  };

  void Drop();
  void Fit(int width, int height);
  void Release();

  bool supported_ = false;
  bool enabled_ = true;
  std::vector<Slot> slots_;  // by the renderer's slot
  uint64_t view_ = 0;
  uint64_t epoch_ = 1;
  uint64_t picture_ = 0;  // 0 while none is kept
  int keptCount_ = 0;
  uint64_t frame_ = 0;
  uint64_t builtAt_ = 0;

  int width_ = 0, height_ = 0;
  GLuint framebuffer_ = 0;
  GLuint frameColor_ = 0, frameDepth_ = 0, keptColor_ = 0, keptDepth_ = 0;
};

}  // namespace engine::window
