/*
 * Lays out UTF-8 text as textured rectangles, one per character, with glyphs drawn into the square
 * that the atlas leaves to the font. AddText asks GlyphOf for each character, and GlyphOf calls
 * Rasterize the first time a character is seen. Glyph measures are stored for a font size of 1, so
 * one image serves all sizes by scaling.
 */
#include "engine/backend/window/font.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "engine/backend/window/shapes.h"

namespace engine::window {
namespace {

constexpr int kGlyphSize = 64;
// Keeps neighbours apart in the smaller mipmap levels.
constexpr int kGap = 8;

// Removes the first character of UTF-8 text; "?" stands for a malformed one.
char32_t TakeCharacter(std::string_view& text) {
  // The count of leading one bits is the sequence's length in bytes; 0 means ASCII, and 1 a stray
  // continuation byte. For C3 A9 the length is 2, the lead gives 3, and 3 << 6 | 0x29 is 0xE9. The
  // text must not be empty.
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return '?';
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
    // The offending byte stays in the text, so C3 41 reads as "?" and then "A".
    if (text.empty() || (text.front() & 0xC0) != 0x80) return '?';
    code = code << 6 | (text.front() & 0x3F);
  }
  return code;
}

}  // namespace

Font::Font(Atlas& atlas) : atlas_(atlas) {
  if (TTF_Init() != 0)
    throw std::runtime_error(std::string("Cannot start the font library: ") + TTF_GetError());
  face_ = TTF_OpenFont(VELORA_FONT_FILE, kGlyphSize);
  if (!face_) {
    // Copied before TTF_Quit, since later library calls may change the message. The destructor
    // does not run when the constructor throws, hence the explicit TTF_Quit.
    const std::string reason = TTF_GetError();
    TTF_Quit();
    throw std::runtime_error("Cannot open the font " VELORA_FONT_FILE ": " + reason);
  }
  lineHeight_ = static_cast<float>(TTF_FontHeight(face_)) / kGlyphSize;
  // A glyph added later costs an upload of the whole atlas.
  for (char32_t code = ' '; code <= '~'; ++code) GlyphOf(code);
}

Font::~Font() {
  TTF_CloseFont(face_);
  TTF_Quit();
}

void Font::AddText(Mesh& mesh, std::string_view text, float size, Vector2 anchor, float alignment) {
  const auto lines = std::ranges::count(text, '\n') + 1;
  // Starts at the top of a block centred on the anchor; each line steps down before it is drawn.
  // Two lines of height 24 start 24 above the anchor and have their bottoms at 0 and -24.
  Vector2 pen{0, anchor.y + static_cast<float>(lines) * lineHeight_ * size / 2};
  while (!text.empty()) {
    std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(text.size(), line.size() + 1));

    float width = 0;
    // The width must be known before the first rectangle is placed, so the line is decoded twice.
    for (std::string_view rest = line; !rest.empty();) width += GlyphOf(TakeCharacter(rest)).advance * size;
    pen = {anchor.x - width * alignment, pen.y - lineHeight_ * size};
    while (!line.empty()) {
      const Glyph& glyph = GlyphOf(TakeCharacter(line));
      AddRectangle(mesh,
                   {pen.x + glyph.rect.x * size, pen.y, glyph.rect.width * size, glyph.rect.height * size},
                   glyph.uv);
      pen.x += glyph.advance * size;
    }
  }
}

const Font::Glyph& Font::GlyphOf(char32_t code) {
  auto found = glyphs_.find(code);
  // Empty and substituted glyphs are cached too, so a character that fails is not tried again.
  if (found == glyphs_.end()) found = glyphs_.emplace(code, Rasterize(code)).first;
  return found->second;
}

Font::Glyph Font::Rasterize(char32_t code) {
  int left = 0, advance = 0;
  if (code < ' ' || TTF_GlyphMetrics32(face_, code, &left, nullptr, nullptr, nullptr, &advance) != 0)
    return {};
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> image(
      TTF_RenderGlyph32_Blended(face_, code, {255, 255, 255, 255}), SDL_FreeSurface);
  if (!image) return {};

  const int rowHeight = TTF_FontHeight(face_);
  const int width = image->w, height = std::min(image->h, rowHeight);
  if (nextX_ + kGap + width > Atlas::kGlyphArea) {
    nextX_ = 0;
    nextY_ += rowHeight + kGap;
  }
  // With the area full, a new character shares the image of "?", which the constructor has already
  // cached.
  if (nextY_ + kGap + height > Atlas::kGlyphArea) return GlyphOf('?');
  const int atX = nextX_ + kGap, atY = nextY_ + kGap;
  nextX_ = atX + width;

  for (int y = 0; y < height; ++y) {
    // The image is ARGB with its top row first.
    const auto* row = static_cast<const uint32_t*>(image->pixels) + (height - 1 - y) * (image->pitch / 4);
    for (int x = 0; x < width; ++x)
      atlas_.texture()->SetPixel(atX + x, atY + y,
                                 Rgba::White().WithAlpha(static_cast<float>(row[x] >> 24) / 255.0f));
  }
  constexpr float kToUnits = 1.0f / kGlyphSize;
  constexpr float kToU = 1.0f / Atlas::kWidth, kToV = 1.0f / Atlas::kHeight;
  const auto w = static_cast<float>(width), h = static_cast<float>(height);
  return {{static_cast<float>(std::min(left, 0)) * kToUnits, 0, w * kToUnits, h * kToUnits},
          {static_cast<float>(atX) * kToU, static_cast<float>(atY) * kToV, w * kToU, h * kToV},
          static_cast<float>(advance) * kToUnits};
}

}  // namespace engine::window
