#include "engine/backend/window/atlas.h"

#include <algorithm>
#include <cmath>

namespace engine::window {
namespace {

// A picture keeps its own look in the smaller mipmap levels while each level of its border still holds
// its edge: a border of 16 copied edge pixels, on a corner that is a multiple of 16, serves levels 0 to 4.
// The glyphs' area keeps as far from the first pictures.
constexpr int kBorder = 16;
constexpr int kDeepestLevel = 4;
// Edits after which a picture leaves the atlas.
constexpr int kMostCopies = 4;

// Whether the mipmap levels down to the one sampled at that shrinking are the picture's own: those of
// the atlas are averages of aligned blocks, which a level of the picture that no longer halves evenly is not.
bool KeepsItsLevels(const Texture& picture, float texelsPerPixel) {
  if (!(texelsPerPixel <= 1 << kDeepestLevel)) return false;
  const int level = texelsPerPixel > 1 ? static_cast<int>(std::ceil(std::log2(texelsPerPixel))) : 0;
  const int block = 1 << level;
  const bool plain = picture.width() == 1 && picture.height() == 1;
  return plain || (picture.width() % block == 0 && picture.height() % block == 0);
}

int AlignUp(int value) { return (value + kBorder - 1) / kBorder * kBorder; }

}  // namespace

Atlas::Atlas() : texture_(std::make_shared<Texture>(kWidth, kHeight, Rgba::White().WithAlpha(0))) {
  texture_->name = "interface atlas";
}

std::optional<Atlas::Spot> Atlas::Reserve(int width, int height) {
  constexpr int kLeft = kGlyphArea + kBorder;
  for (Shelf& shelf : shelves_) {
    const int x = AlignUp(shelf.nextX);
    if (height <= shelf.height && x + width <= kWidth) {
      shelf.nextX = x + width;
      return Spot{x, shelf.y};
    }
  }
  const int y = shelves_.empty() ? 0 : AlignUp(shelves_.back().y + shelves_.back().height);
  if (kLeft + width > kWidth || y + height > kHeight) return std::nullopt;
  shelves_.push_back({y, height, kLeft + width});
  return Spot{kLeft, y};
}

std::optional<Rect> Atlas::Place(const std::shared_ptr<Texture>& picture, float texelsPerPixel) {
  if (!picture || picture->pixels().empty() || !picture->smooth || picture->repeat ||
      !KeepsItsLevels(*picture, texelsPerPixel))
    return std::nullopt;
  const int width = picture->width(), height = picture->height();
  if (width > kLargestPicture || height > kLargestPicture) return std::nullopt;

  Entry& entry = entries_[picture.get()];
  if (entry.picture.lock() != picture) {
    // New, or at the address of a dead texture: a picture of its size may have left a place to take over.
    const bool keepsPlace = entry.placed && entry.width == width && entry.height == height;
    entry = {picture, 0, keepsPlace ? entry.spot : Spot{}, width, height, 0, keepsPlace};
    if (!entry.placed) Settle(entry);
  }
  if (!entry.placed || entry.retired) return std::nullopt;
  if (entry.revision != picture->revision()) {
    // Its place stays empty while it lives: there is no telling when it stops changing.
    if (++entry.copies > kMostCopies) {
      entry.retired = true;
      return std::nullopt;
    }
    Copy(*picture, entry.spot);
    entry.revision = picture->revision();
  }
  const auto across = static_cast<float>(kWidth), down = static_cast<float>(kHeight);
  return Rect{static_cast<float>(entry.spot.x) / across, static_cast<float>(entry.spot.y) / down,
              static_cast<float>(width) / across, static_cast<float>(height) / down};
}

void Atlas::Settle(Entry& entry) {
  // A dead picture without a place leaves nothing to take over, and its weak pointer would keep its memory.
  std::erase_if(entries_,
                [](const auto& known) { return !known.second.placed && known.second.picture.expired(); });
  for (auto at = entries_.begin(); at != entries_.end(); ++at) {
    const Entry& old = at->second;
    if (&old == &entry || !old.placed || !old.picture.expired() || old.width != entry.width ||
        old.height != entry.height)
      continue;
    entry.spot = old.spot;
    entry.placed = true;
    entries_.erase(at);
    return;
  }
  const auto spot = Reserve(entry.width + 2 * kBorder, entry.height + 2 * kBorder);
  entry.placed = spot.has_value();
  if (spot) entry.spot = {spot->x + kBorder, spot->y + kBorder};
}

void Atlas::Copy(const Texture& picture, Spot at) {
  const int width = picture.width(), height = picture.height();
  for (int y = -kBorder; y < height + kBorder; ++y) {
    for (int x = -kBorder; x < width + kBorder; ++x) {
      texture_->SetPixel(at.x + x, at.y + y,
                         picture.GetPixel(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1)));
    }
  }
}

}  // namespace engine::window
