#pragma once

#include <string_view>

namespace Velora::Content {

// The mixer and its groups, which settings name by these paths.
inline constexpr std::string_view kAudioMixer = "Audio/Mixer";
inline constexpr std::string_view kMusicGroup = "Audio/Mixer/Music";
inline constexpr std::string_view kEffectsGroup = "Audio/Mixer/Effects";

// The templates of the three pooled audio entities, and the mixer whose music group has the exposed
// "lowpass" cutoff.
void RegisterAudioEntities();

}  // namespace Velora::Content
