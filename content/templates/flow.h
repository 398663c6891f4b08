#pragma once

namespace Velora::Content {

// The control surface and the store's showroom.
void RegisterFlow();

}  // namespace Velora::Content
