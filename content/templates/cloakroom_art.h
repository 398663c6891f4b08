#pragma once

namespace Velora::Content {

// What the cloakroom settings list. Both number their resources from 0: "Textures/Cloakroom/top.3".
void RegisterCloakroomTextures();
void RegisterHelmetMeshes();

}  // namespace Velora::Content
