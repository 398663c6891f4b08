#pragma once

namespace Velora::Content {

// The meshes and materials that the records under "Presets/" name.
void RegisterTrackArt();

}  // namespace Velora::Content
