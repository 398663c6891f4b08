#pragma once

namespace Velora::Content {

// The empty chunk and the pieces that hold its meshes and colliders.
void RegisterChunks();

}  // namespace Velora::Content
