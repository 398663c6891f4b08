/*
 * Chooses and creates the folder for test pictures, and opens windows without sound.
 */
#include "tests/window/window_support.h"

#include <cstdlib>

namespace test {

std::filesystem::path PicturesFolder(const std::filesystem::path& sub) {
  const char* folder = getenv("VELORA_PICTURES");
  std::filesystem::path path = folder ? folder : VELORA_PICTURES_FOLDER;
  if (!sub.empty()) path /= sub;
  std::filesystem::create_directories(path);
  return path;
}

engine::Window OpenSilentWindow(const char* title, int width, int height) {
  // Set before the window is made, replacing any value already there; SDL finds no driver of this
  // name.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  return engine::Window(title, width, height);
}

}  // namespace test
