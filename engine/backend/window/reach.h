#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

#include "engine/render/texture.h"

namespace engine::window {

// Where a picture's texels can still change the display when they are faint: for each alpha level, an
// octagon around the texels of that alpha or more, widened by the reach of bilinear filtering, so that a
// sample outside it blends in only fainter texels. Worked out once for each picture and edit.
class Reach {
 public:
  // In texels, along x, y, x + y and x - y.
  struct Octagon {
    std::array<float, 4> low, high;
    bool empty() const { return low[0] > high[0]; }
  };

  // Of the texels whose alpha is at least `level` of 255; empty when there are none.
  const Octagon& Of(const Texture& texture, int level);

 private:
  struct Key {
    const Texture* texture;
    uint64_t revision;
    bool operator==(const Key&) const = default;
  };
  struct Hash {
    size_t operator()(const Key& key) const;
  };
  using Levels = std::array<Octagon, 256>;

  std::unordered_map<Key, Levels, Hash> known_;
};

}  // namespace engine::window
