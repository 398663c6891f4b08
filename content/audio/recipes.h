#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/audio/synth.h"

namespace Velora::Content::Synth {

// One generated clip: its resource path ("Audio/Music/NewYork", "Audio/Sound/PlayerLanded2") and how it is
// made. Music is written as Ogg Vorbis, effects as 16-bit WAV.
struct Recipe {
  std::string path;
  bool music = false;
  bool loop = false;
  std::function<Sound()> make;
};

// Every clip that the music and sound settings name, in a fixed order.
std::vector<Recipe> Recipes();

}  // namespace Velora::Content::Synth
