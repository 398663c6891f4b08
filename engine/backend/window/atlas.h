#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"

namespace engine::window {

// One texture for the glyphs and the small pictures of the interface, so that neighbouring graphics share a
// draw whatever they show. The font keeps the square [0, kGlyphArea) to itself; a picture is copied in beside
// it on first use, and again after an edit. Each copy costs an upload of the whole atlas, so a picture that
// keeps changing is given back to its own texture.
class Atlas {
 public:
  static constexpr int kWidth = 2048, kHeight = 1024;
  static constexpr int kGlyphArea = 1024;
  // The largest picture taken in, in either direction.
  static constexpr int kLargestPicture = 256;

  Atlas();

  // Where `picture` lies in the atlas, as a uv rectangle, after copying it in when it is new or edited. None
  // for a picture the atlas cannot stand in for: a render target, too large, not smooth, repeating, no room
  // left, or shrunk so far (`texelsPerPixel`) that it would be sampled from a mipmap level that the atlas
  // does not keep as the picture's own texture has it.
  std::optional<Rect> Place(const std::shared_ptr<Texture>& picture, float texelsPerPixel);

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  // One white pixel, to place for graphics drawn without a texture.
  const std::shared_ptr<Texture>& white() const { return white_; }

 private:
  struct Spot {
    int x = 0, y = 0;
  };
  struct Shelf {
    int y, height, nextX;
  };
  struct Entry {
    std::weak_ptr<Texture> picture;
    uint64_t revision = 0;  // of the copy
    Spot spot;              // of the picture itself, inside its border
    int width = 0, height = 0;
    int copies = 0;
    bool placed = false;   // false when there was no room
    bool retired = false;  // changes too often: drawn from its own texture, its place kept for the next
  };

  // A free area of that size, or none when the atlas is full.
  std::optional<Spot> Reserve(int width, int height);
  // Gives a new entry the place of a dead picture of its size, or a new one.
  void Settle(Entry& entry);
  void Copy(const Texture& picture, Spot at);

  std::shared_ptr<Texture> texture_;
  std::shared_ptr<Texture> white_ = std::make_shared<Texture>(1, 1);
  std::vector<Shelf> shelves_;
  std::unordered_map<const Texture*, Entry> entries_;
};

}  // namespace engine::window
