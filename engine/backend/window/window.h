#pragma once

#include <memory>
#include <string>

#include "engine/backend/window/frame_stats.h"

namespace engine {

class Texture;

// The desktop window with its OpenGL renderer, pointer and sound output. One at a time:
//
//   Window window("Title", 540, 960);  // before Loop::Launch, as it sets the display's size
//   while (!Loop::hasQuit()) {
//     const float seconds = window.Pace();
//     window.PumpInput();
//     if (!Loop::hasQuit()) Loop::Step(seconds);
//     window.Draw();
//   }
class Window {
 public:
  static bool IsDisplayAvailable();

  // Smaller, in the same shape, on a desktop too low for it.
  // Throws std::runtime_error without a display, OpenGL 3.3 or the font. Without a sound device it is silent.
  Window(const std::string& title, int width, int height);
  ~Window();

  // Waits until the next frame is due at Time::targetFrameRate(). Answers the seconds since the last call.
  float Pace();
  // Between frames: passes on the pointer, the size, focus changes, and closing as Loop::Quit.
  void PumpInput();
  // Shows the scene and the canvas as they are now, and feeds the sound device.
  void Draw();

  // What Draw would show.
  std::shared_ptr<Texture> Capture();
  // The same as a PNG file; throws std::runtime_error when it cannot be written.
  void SaveScreenshot(const std::string& file);

  // How long the last Draw took to render, without the wait for the display.
  float renderSeconds() const;
  // In the last Draw or Capture.
  int drawCalls() const { return stats().drawCalls; }
  const window::FrameStats& stats() const;
  // Whether the next frames count the pixels they shade (see FrameStats).
  void CountFragments(bool on);
  // Whether, while the view holds still, the surfaces that stay the same are drawn once and kept (on by
  // default). The picture is the same either way: a still view is drawn offscreen either way.
  void KeepStillWorld(bool on);
  // The textures held by the graphics driver; those of a dead texture go at the next frame.
  int gpuTextures() const;

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace engine
