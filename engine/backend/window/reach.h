#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

#include "engine/render/texture.h"

namespace engine::window {

// Where a picture's texels can still change the display when they are faint: for each alpha level, an
// octagon around the texels of that alpha or more, widened by the reach of bilinear filtering, so that a
// sample outside it blends in only fainter texels. Worked out once for each picture and edit, for pictures
// no larger than the atlas takes in.
class Reach {
 public:
  // In texels, along x, y, x + y and x - y.
  struct Octagon {
    std::array<float, 4> low, high;
    bool empty() const { return low[0] > high[0]; }
  };

  // Of the texels whose alpha is at least `level` of 255; empty when there are none. Null for a picture too
  // large to look through.
  const Octagon* Of(const Texture& texture, int level);

 private:
  struct Known {
    uint64_t revision = 0;  // none: a texture's first is 1
    std::array<Octagon, 256> levels;
  };

  // An address can come back with another texture; the revision tells them apart.
  std::unordered_map<const Texture*, Known> known_;
};

}  // namespace engine::window
