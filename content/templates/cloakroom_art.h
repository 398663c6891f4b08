#pragma once

#include <array>

#include "engine/core/math.h"

namespace Velora::Content {

// The colours of the "Textures/Cloakroom/skin.i" textures, dark to light; the skin tone buttons show them in
// the same order, so that each button wears the tone it gives.
inline constexpr std::array<engine::Rgba, 6> kSkinTones{{{0.33f, 0.21f, 0.14f},
                                                         {0.48f, 0.31f, 0.2f},
                                                         {0.65f, 0.44f, 0.29f},
                                                         {0.8f, 0.58f, 0.4f},
                                                         {0.93f, 0.73f, 0.56f},
                                                         {1, 0.86f, 0.74f}}};

// What the cloakroom settings list. Both number their resources from 0: "Textures/Cloakroom/top.3".
void RegisterCloakroomTextures();
void RegisterHelmetMeshes();

}  // namespace Velora::Content
