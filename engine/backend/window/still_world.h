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
// Every frame of a still view is drawn offscreen, kept surfaces or not: a pixel exactly on a tie (a
// triangle's edge, the seam of two texels) can fall otherwise there than on the display at some sizes of
// it, so keeping must not be what switches between the two. Only the first frame of a still view changes
// path, and frames whose view moves are drawn straight onto the display.
//
// The copy to the display is a blit (0.9 ms at 540 by 960 under the software rasterizer); those between the
// offscreen frame and the kept picture are plain memory copies (0.07 ms).
class StillWorld {
 public:
  enum class Plan {
    Direct,     // draw everything onto the display
    Offscreen,  // draw everything offscreen
    Build,      // offscreen: draw the kept surfaces, then Keep, then the rest
    Reuse,      // Restore, then draw the surfaces not kept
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

  // Off, nothing is kept.
  void SetEnabled(bool on);
  bool keeps() const { return enabled_; }

  // Starts a frame: whether `view`, a fingerprint of the view, the lighting and the background, is the last
  // frame's. Until it holds, frames are drawn directly.
  bool Holds(uint64_t view);
  // Then, for a view that holds, how the frame's world is drawn; marks the surfaces that the kept picture
  // holds. Without keeping, it is drawn offscreen whole.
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
    uint64_t epoch = 0;  // when it was last counted: a new view, a switch or a new picture starts an epoch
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
