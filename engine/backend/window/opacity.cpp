#include "engine/backend/window/opacity.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine::window {
namespace {

// Beyond it a level's texels reach past what the atlas keeps of a picture's edge.
constexpr int kDeepestLevel = 4;
// The answers kept, at most; dead textures leave theirs behind.
constexpr size_t kMostKnown = 4096;

}  // namespace

size_t Opacity::Hash::operator()(const Key& key) const {
  size_t hash = std::hash<const void*>{}(key.texture) ^ std::hash<uint64_t>{}(key.revision);
  for (const int value : {key.x0, key.y0, key.x1, key.y1}) hash = hash * 31 + static_cast<size_t>(value);
  return hash;
}

bool Opacity::IsOpaque(const Texture* texture, Rect uv, Vector2 pixels) {
  if (!texture) return true;
  if (texture->pixels().empty() || pixels.x <= 0 || pixels.y <= 0) return false;
  const auto width = static_cast<float>(texture->width()), height = static_cast<float>(texture->height());
  // The mipmap level sampled is at most the one whose texels are as large as the display's pixels, and the
  // filter reaches about two of that level's texels beyond the part.
  const float texelsPerPixel = std::max(uv.width * width / pixels.x, uv.height * height / pixels.y);
  const int level = texelsPerPixel > 1 ? static_cast<int>(std::ceil(std::log2(texelsPerPixel))) : 0;
  if (level > kDeepestLevel) return false;
  const int margin = 4 << level;
  const auto clamp = [](float value, int size) { return std::clamp(static_cast<int>(value), 0, size); };
  const Key key{
      texture,
      texture->revision(),
      clamp(std::floor(uv.x * width) - static_cast<float>(margin), texture->width()),
      clamp(std::floor(uv.y * height) - static_cast<float>(margin), texture->height()),
      clamp(std::ceil((uv.x + uv.width) * width) + static_cast<float>(margin), texture->width()),
      clamp(std::ceil((uv.y + uv.height) * height) + static_cast<float>(margin), texture->height())};
  if (const auto found = known_.find(key); found != known_.end()) return found->second;

  bool opaque = key.x0 < key.x1 && key.y0 < key.y1;
  for (int y = key.y0; opaque && y < key.y1; ++y) {
    const Pixel* row = texture->pixels().data() + static_cast<size_t>(y) * texture->width();
    opaque = std::all_of(row + key.x0, row + key.x1, [](const Pixel& pixel) { return pixel.a == UINT8_MAX; });
  }
  if (known_.size() >= kMostKnown) known_.clear();
  known_.emplace(key, opaque);
  return opaque;
}

}  // namespace engine::window
