#pragma once

namespace Velora::Content {

void RegisterLightening();

}  // namespace Velora::Content
