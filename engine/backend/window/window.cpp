/*
 * Ties an SDL window and its OpenGL context to the engine: SDL events become pointer input, focus
 * changes, display sizes and Loop::Quit, and the frame renderer's output is swapped onto the
 * screen. Window forwards to a State that owns everything, so building a State opens the window
 * and destroying it closes SDL. Pace sets the rhythm of the frames and measures them, while Draw
 * times the rendering alone.
 */
#include "engine/backend/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/backend/window/frame_renderer.h"
#include "engine/backend/window/speaker.h"
#include "engine/core/input.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"

namespace engine {
namespace {

using Steady = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr int kFallbackFrameRate = 60;
constexpr int kDepthBits = 24;
constexpr int kTitleBarHeight = 40;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// SDL's video, while it lives. SDL falls back on drivers that show nothing; those do not count.
struct Video {
  Video() : available(Init()) {
    const std::string_view driver = available ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "offscreen" && driver != "dummy" && driver != "evdev") return;
    available = false;
    // SDL_Init has succeeded here and left no error, so Fail would otherwise have no reason to
    // print.
    SDL_SetError("no display");
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_Quit(); }

  static bool Init() {
    // A click that gives the window the focus presses what it lands on, as on any desktop; SDL would drop
    // a press that comes just after the focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    return SDL_Init(SDL_INIT_VIDEO) == 0;
  }

  bool available;
};

SDL_Window* OpenWindow(const Video& video, const std::string& title, int width, int height) {
  if (!video.available) Fail("Cannot open a window");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
  if (SDL_Rect desktop;
      SDL_GetDisplayUsableBounds(0, &desktop) == 0 && height > desktop.h - kTitleBarHeight) {
    const int fitting = desktop.h - kTitleBarHeight;
    // The exchange hands the old height to the division while storing the new one. On a desktop
    // with 800 usable rows, 540 by 960 becomes 427 by 760.
    width = width * fitting / std::exchange(height, fitting);
  }
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (!window) Fail("Cannot open a window");
  return window;
}

SDL_GLContext OpenContext(SDL_Window* window) {
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) Fail("Cannot use OpenGL 3.3");
  // Swaps wait for the display's refresh. Where the driver refuses this the window opens all the
  // same, and Pace alone limits the rate.
  SDL_GL_SetSwapInterval(1);
  return context;
}

}  // namespace

struct Window::State {
  State(const std::string& title, int width, int height)
      : window(OpenWindow(video, title, width, height), SDL_DestroyWindow),
        context(OpenContext(window.get()), SDL_GL_DeleteContext) {
    FitDisplay();
  }

  void FitDisplay() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    // At least 1 each way, so a drawable of size 0 never reaches Display.
    Display::SetSize(std::max(width, 1), std::max(height, 1));
  }

  void MovePointer(PointerInput::Phase phase, int x, int y) {
    // Aims at the middle of the pixel and turns y upwards: on a display 960 high, SDL's row 0
    // becomes 959.5 and row 959 becomes 0.5.
    pointer = {static_cast<float>(x) + 0.5f,
               static_cast<float>(Display::height()) - (static_cast<float>(y) + 0.5f)};
    Input::Queue({phase, pointer});
  }

  // SDL reports a touch as the left button too.
  void OnButton(const SDL_MouseButtonEvent& button) {
    const bool down = button.state == SDL_PRESSED;
    // The exchange runs for the left button alone, so others leave pointerDown as it is. A
    // repeated state is dropped, such as the release that arrives after a lost focus has already
    // queued one.
    if (button.button != SDL_BUTTON_LEFT || std::exchange(pointerDown, down) == down) return;
    MovePointer(down ? PointerInput::Phase::Down : PointerInput::Phase::Up, button.x, button.y);
  }

  void OnWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) FitDisplay();
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) Loop::SetFocus(true);
    if (event.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
    // The release would go to another window.
    if (std::exchange(pointerDown, false)) Input::Queue({PointerInput::Phase::Up, pointer});
    Loop::SetFocus(false);
  }

  // The order of these members matters. Each of the first three is needed to make the next, and
  // destruction runs backwards, so the renderer goes while the context still exists and SDL_Quit
  // comes after the window is destroyed. If opening fails halfway, the members already made are
  // undone the same way.
  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
  window::FrameRenderer renderer;
  window::Speaker speaker;
  Vector2 pointer;
  bool pointerDown = false;
  Steady::time_point lastFrame, due;
  float renderSeconds = 0;
};

bool Window::IsDisplayAvailable() {
  // With no display named, SDL's search for one only prints errors that look like ours.
  const bool named = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
  // The first test also protects an open window: a temporary Video shuts SDL down again as it
  // dies, so it is made only while SDL's video is not running.
  return SDL_WasInit(SDL_INIT_VIDEO) != 0 || (named && Video().available);
}

Window::Window(const std::string& title, int width, int height)
    : state_(std::make_unique<State>(title, width, height)) {}

Window::~Window() = default;

float Window::Pace() {
  const int rate = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : kFallbackFrameRate;
  const auto period = std::chrono::duration_cast<Steady::duration>(Seconds(1.0f / static_cast<float>(rate)));
  // The first call has no earlier frame to measure from, so it pretends one was a period ago and
  // answers about 1/60 s at 60 frames a second. As due is still at the clock's origin, it does not
  // wait either.
  if (state_->lastFrame == Steady::time_point{}) state_->lastFrame = Steady::now() - period;
  // Deadlines follow each other exactly, so oversleeping does not add up; a late frame starts a new series.
  state_->due = std::max(state_->due + period, Steady::now());
  std::this_thread::sleep_until(state_->due);
  const Steady::time_point now = Steady::now();
  // Answers the measured time rather than the period, so a late frame reports its full length.
  return Seconds(now - std::exchange(state_->lastFrame, now)).count();
}

void Window::PumpInput() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: state_->OnButton(event.button); break;
      case SDL_MOUSEMOTION:
        // Like a finger, the pointer is nowhere while it is up.
        if (state_->pointerDown)
          state_->MovePointer(PointerInput::Phase::Move, event.motion.x, event.motion.y);
        break;
      case SDL_WINDOWEVENT: state_->OnWindowEvent(event.window); break;
      // Events behind the quit stay in SDL's queue.
      case SDL_QUIT: Loop::Quit(); return;
    }
  }
}

void Window::Draw() {
  state_->speaker.Feed();
  const Steady::time_point start = Steady::now();
  state_->renderer.DrawFrame();
  state_->renderer.painter().WaitUntilDrawn();
  // Read before the swap, which may block until the display refreshes and would count as
  // rendering.
  state_->renderSeconds = Seconds(Steady::now() - start).count();
  SDL_GL_SwapWindow(state_->window.get());
}

std::shared_ptr<Texture> Window::Capture() {
  // Drawn but not swapped, so the window goes on showing the last Draw, and renderSeconds keeps
  // its value.
  state_->renderer.DrawFrame();
  auto picture = std::make_shared<Texture>(Display::width(), Display::height());
  picture->SetPixels(state_->renderer.painter().ReadDisplay());
  return picture;
}

void Window::SaveScreenshot(const std::string& file) {
  const std::string bytes = Capture()->EncodePng();
  std::ofstream out(file, std::ios::binary);
  // Flushing inside the test brings out errors that buffering would hide until the stream closes,
  // such as a full disk. A file that could not be opened fails here too.
  if (!(out << bytes << std::flush)) throw std::runtime_error("Cannot write the screenshot " + file);
}

float Window::renderSeconds() const { return state_->renderSeconds; }

const window::FrameStats& Window::stats() const { return state_->renderer.painter().stats(); }

void Window::CountFragments(bool on) { state_->renderer.painter().CountFragments(on); }

void Window::KeepStillWorld(bool on) { state_->renderer.stillWorld().SetEnabled(on); }

int Window::gpuTextures() const { return state_->renderer.painter().textureCount(); }

}  // namespace engine
