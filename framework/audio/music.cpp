#include "framework/audio/music.h"

namespace Velora {

void Music::StaticInit() {
  isAvailable() = [] { return true; };
}

}  // namespace Velora
