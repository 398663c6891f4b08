#pragma once

namespace Velora::Content {

// The game's light, and the skies that the lighting records name.
void RegisterLighting();

}  // namespace Velora::Content
