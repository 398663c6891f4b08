/*
 * Keeps a picture, colour and depth, of the opaque surfaces that have stayed the same for
 * kQuietFrames, so that only the others need drawing. Holds comes first in a frame and, when it
 * answers true, Decide picks the plan. To build, the caller draws the kept surfaces and calls
 * Keep; to reuse, it calls Restore instead. Present then puts the offscreen frame on the display.
 * Slots, pictures and views are told apart by numbers from the one counter epoch_.
 */
#include "engine/backend/window/still_world.h"

#include <stdexcept>
#include <utility>

#include "engine/core/input.h"

namespace engine::window {
namespace {

constexpr GLenum kColorFormat = GL_RGBA8, kDepthFormat = GL_DEPTH24_STENCIL8;

// Copies between pictures of one format are plain memory copies, which a blit is not.
bool CanCopyPictures() {
  GLint major = 0, minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  // glCopyImageSubData, which Copy uses, is core from OpenGL 4.3 on.
  return major > 4 || (major == 4 && minor >= 3);
}

GLuint Storage(GLenum format, int width, int height) {
  GLuint buffer = 0;
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
  return buffer;
}

void Copy(GLuint from, GLuint to, int width, int height) {
  glCopyImageSubData(from, GL_RENDERBUFFER, 0, 0, 0, 0, to, GL_RENDERBUFFER, 0, 0, 0, 0, width, height, 1);
}

}  // namespace

StillWorld::StillWorld() : supported_(CanCopyPictures()) {}

StillWorld::~StillWorld() { Release(); }

void StillWorld::SetEnabled(bool on) {
  if (std::exchange(enabled_, on) != on) Drop();
}

void StillWorld::Drop() {
  // A new epoch makes the slots stale at once without visiting them; Decide starts each one afresh
  // when it next meets its surface.
  ++epoch_;
  picture_ = 0;
  keptCount_ = 0;
}

bool StillWorld::Holds(uint64_t view) {
  if (!supported_) return false;
  ++frame_;
  if (view == view_) return true;
  // Another view spoils the picture and the quiet counts alike, so surfaces must settle again
  // under it.
  Drop();
  view_ = view;
  return false;
}

StillWorld::Plan StillWorld::Decide(std::span<Surface> surfaces) {
  if (!enabled_) {
    for (Surface& surface : surfaces) surface.kept = false;
    return Plan::Offscreen;
  }
  int stillKept = 0;
  bool keepable = false;
  for (const Surface& surface : surfaces) {
    if (slots_.size() <= surface.renderer.slot) slots_.resize(surface.renderer.slot + 1);
    Slot& slot = slots_[surface.renderer.slot];
    if (slot.epoch != epoch_ || slot.generation != surface.renderer.generation) {
      slot = {.generation = surface.renderer.generation, .epoch = epoch_, .digest = surface.digest};
    } else if (slot.digest != surface.digest) {
      slot.digest = surface.digest;
      slot.quietFrames = 0;
      slot.keptIn = 0;
    } else if (slot.quietFrames < kQuietFrames) {
      ++slot.quietFrames;
    }
    if (picture_ != 0 && slot.keptIn == picture_) {
      ++stillKept;
    } else {
      keepable |= slot.quietFrames >= kQuietFrames && keptCount_ < kMostKept;
    }
  }

  // A kept surface that changed or is not drawn spoils the picture. Surfaces that have settled since it was
  // made join it, but not more often than they can settle.
  const bool whole = picture_ != 0 && stillKept == keptCount_;
  // With three surfaces in the picture, finding only two of them unchanged makes `whole` false,
  // and the picture is not reused.
  if (whole && !(keepable && frame_ - builtAt_ >= kQuietFrames)) {
    for (Surface& surface : surfaces) surface.kept = slots_[surface.renderer.slot].keptIn == picture_;
    return Plan::Reuse;
  }

  // The new number cuts off the old picture's keptIn marks. Only slots met this frame move to the
  // new epoch, so a surface that was absent starts counting anew when it returns.
  picture_ = ++epoch_;
  keptCount_ = 0;
  for (Surface& surface : surfaces) {
    Slot& slot = slots_[surface.renderer.slot];
    slot.epoch = epoch_;
    // Taken in the caller's order, so when more than kMostKept have settled, the first ones win.
    surface.kept = slot.quietFrames >= kQuietFrames && keptCount_ < kMostKept;
    if (surface.kept) {
      slot.keptIn = picture_;
      ++keptCount_;
    }
  }
  if (keptCount_ == 0) {
    picture_ = 0;
    return Plan::Offscreen;
  }
  builtAt_ = frame_;
  return Plan::Build;
}

void StillWorld::Fit(int width, int height) {
  if (width == width_ && height == height_) return;
  Release();
  width_ = width;
  height_ = height;
  frameColor_ = Storage(kColorFormat, width, height);
  frameDepth_ = Storage(kDepthFormat, width, height);
  keptColor_ = Storage(kColorFormat, width, height);
  keptDepth_ = Storage(kDepthFormat, width, height);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, frameColor_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, frameDepth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("Cannot draw into an offscreen frame");
}

void StillWorld::Release() {
  if (framebuffer_ == 0) return;
  glDeleteFramebuffers(1, &framebuffer_);
  const GLuint buffers[] = {frameColor_, frameDepth_, keptColor_, keptDepth_};
  glDeleteRenderbuffers(4, buffers);
  framebuffer_ = 0;
  width_ = height_ = 0;
}

void StillWorld::BindFrame() {
  Fit(Display::width(), Display::height());
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
}

void StillWorld::Keep() {
  // Depth as well as colour, so that the kept surfaces still hide what is drawn behind them later.
  Copy(frameColor_, keptColor_, width_, height_);
  Copy(frameDepth_, keptDepth_, width_, height_);
}

void StillWorld::Restore() {
  // The display's size is part of the digest that ScenePass hands to Holds, so a resize drops the
  // picture before Fit throws away its storage.
  BindFrame();
  Copy(keptColor_, frameColor_, width_, height_);
  Copy(keptDepth_, frameDepth_, width_, height_);
}

void StillWorld::Present() {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The target's rows run from height_ down to 0, which turns the upside-down frame upright.
  glBlitFramebuffer(0, 0, width_, height_, 0, height_, width_, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::window
