#pragma once

#include <filesystem>

#include "engine/backend/window/window.h"

namespace test {

// Where the window tests keep their pictures to be looked at: VELORA_PICTURES, or else the build's
// "pictures" folder, and `sub` below it; made when missing.
std::filesystem::path PicturesFolder(const std::filesystem::path& sub = {});

// A window whose game plays without sound: no test depends on the machine's audio device.
engine::Window OpenSilentWindow(const char* title, int width, int height);

}  // namespace test
