#include "engine/backend/window/reach.h"

#include <algorithm>
#include <limits>

#include "engine/backend/window/atlas.h"

namespace engine::window {
namespace {

// The pictures known at most; dead ones leave theirs behind.
constexpr size_t kMostKnown = 256;
// Bilinear filtering reads the texels whose centres lie within a texel of the sample in x and in y.
constexpr float kFilterReach = 1;

constexpr Reach::Octagon kEmpty{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
                                {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
                                 std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};

void Include(Reach::Octagon& octagon, const Reach::Octagon& other) {
  for (size_t i = 0; i < 4; ++i) {
    octagon.low[i] = std::min(octagon.low[i], other.low[i]);
    octagon.high[i] = std::max(octagon.high[i], other.high[i]);
  }
}

}  // namespace

const Reach::Octagon* Reach::Of(const Texture& texture, int level) {
  if (texture.width() > Atlas::kLargestPicture || texture.height() > Atlas::kLargestPicture) return nullptr;
  auto found = known_.find(&texture);
  if (found == known_.end()) {
    if (known_.size() >= kMostKnown) known_.clear();
    found = known_.emplace(&texture, Known{}).first;
  }
  Known& known = found->second;
  if (known.revision != texture.revision()) {
    known.revision = texture.revision();
    auto& levels = known.levels;
    levels.fill(kEmpty);
    // Each texel's centre, widened by the filter's reach, goes to its own alpha; then each level takes in
    // those above it.
    const int width = texture.width();
    const std::vector<Pixel>& pixels = texture.pixels();
    for (size_t i = 0; i < pixels.size(); ++i) {
      const float x = static_cast<float>(i % static_cast<size_t>(width)) + 0.5f;
      const float y = static_cast<float>(i / static_cast<size_t>(width)) + 0.5f;
      constexpr float r = kFilterReach, diagonal = 2 * kFilterReach;
      Include(levels[pixels[i].a], {{x - r, y - r, x + y - diagonal, x - y - diagonal},
                                    {x + r, y + r, x + y + diagonal, x - y + diagonal}});
    }
    for (size_t alpha = levels.size() - 1; alpha > 0; --alpha) Include(levels[alpha - 1], levels[alpha]);
  }
  return &known.levels[static_cast<size_t>(std::clamp(level, 0, 255))];
}

}  // namespace engine::window
