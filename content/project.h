#pragma once

namespace Velora::Content {

// Names the layers and says which of them collide.
void DefineProject();

}  // namespace Velora::Content
