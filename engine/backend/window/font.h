#pragma once

#include <SDL_ttf.h>

#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/backend/window/atlas.h"
#include "engine/render/mesh.h"

namespace engine::window {

// The one typeface. Glyphs are drawn once, large, into the atlas and scaled from there.
class Font {
 public:
  // Throws std::runtime_error when the font file cannot be opened.
  explicit Font(Atlas& atlas);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  // Adds white quads for UTF-8 text of a font size, its lines centred vertically on `anchor`. The point of
  // each line that lies at the anchor's x is `alignment` of the way along it.
  void AddText(Mesh& mesh, std::string_view text, float size, Vector2 anchor, float alignment);

  const std::shared_ptr<Texture>& atlas() const { return atlas_.texture(); }
  // For a font size of 1.
  float lineHeight() const { return lineHeight_; }

 private:
  // For a font size of 1, from the pen at the bottom of the line.
  struct Glyph {
    Rect rect;
    Rect uv;
    float advance = 0;
  };

  const Glyph& GlyphOf(char32_t code);
  Glyph Rasterize(char32_t code);

  Atlas& atlas_;
  TTF_Font* face_ = nullptr;
  std::unordered_map<char32_t, Glyph> glyphs_;
  float lineHeight_ = 0;
  int nextX_ = 0, nextY_ = 0;  // the free place in the glyphs' area of the atlas
};

}  // namespace engine::window
