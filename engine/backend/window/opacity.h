#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/texture.h"

namespace engine::window {

// Whether a part of a texture is opaque wherever it is sampled, remembered for each texture and part.
class Opacity {
 public:
  // Of the part `uv` drawn at `pixels` on the display, with the texels that filtering reaches around it. A
  // null texture is plain white.
  bool IsOpaque(const Texture* texture, Rect uv, Vector2 pixels);

 private:
  struct Key {
    const Texture* texture;
    uint64_t revision;
    int x0, y0, x1, y1;
    bool operator==(const Key&) const = default;
  };
  struct Hash {
    size_t operator()(const Key& key) const;
  };

  std::unordered_map<Key, bool, Hash> known_;
};

}  // namespace engine::window
