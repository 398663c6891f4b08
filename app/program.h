#pragma once

#include "framework/core/director.h"

namespace Velora::App {

// Loads the modules and registers the content. Launch does this itself; call it first to replace some of the
// content, or to use the game's classes without booting.
void Prepare();

// Runs the start-up phases, whose main scene sets the director going; the boot then advances with the frames.
// `onProgress` hears every step after the preloader.
void Launch(Directors::Director::InitStepDelegate onProgress = [](float, std::string_view) {});

}  // namespace Velora::App
