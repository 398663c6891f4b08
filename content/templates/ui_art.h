#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Sprite;
}

// The interface's generated art: one palette and one drawing style for every widget and screen.
// Sprites are painted by code on first use and shared; each is also a resource at "Sprites/UI/<name>".
namespace Velora::Content::UiArt {

using engine::Rgba;

// Grounds.
inline constexpr Rgba kSky{0.42f, 0.71f, 0.94f};
inline constexpr Rgba kSkyDeep{0.25f, 0.52f, 0.82f};
inline constexpr Rgba kAsphalt{0.27f, 0.29f, 0.33f};
inline constexpr Rgba kAsphaltLight{0.41f, 0.44f, 0.49f};
// Text is white with a dark outline or shadow.
inline constexpr Rgba kText{1, 1, 1};
inline constexpr Rgba kOutline{0.11f, 0.12f, 0.17f};
inline constexpr Rgba kShadow{0.11f, 0.12f, 0.17f, 0.55f};
// The one warm accent, for the main action of a screen.
inline constexpr Rgba kAccent{1, 0.66f, 0.12f};
inline constexpr Rgba kCoin{1, 0.8f, 0.18f};
inline constexpr Rgba kGem{0.55f, 0.45f, 0.98f};
inline constexpr Rgba kGemLight{0.4f, 0.9f, 0.98f};
// Only for refusals and alerts.
inline constexpr Rgba kRefusal{0.9f, 0.2f, 0.2f};
// Disabled buttons are greyed, never hidden.
inline constexpr Rgba kDisabled{0.62f, 0.64f, 0.67f};
// A toggle or progress that is on or done.
inline constexpr Rgba kGood{0.3f, 0.8f, 0.36f};

// Icons, in their own colours: "coin", "gem", "star", "crown", "cup", "gift".
// Glyphs, white with a dark outline so that Graphic::color tints them: "lock", "video" (a play triangle),
// "gear", "pause" (two bars), "check", "circle", "arrow" (pointing right), "plus".
inline constexpr std::array<std::string_view, 14> kIconNames{"coin",  "gem",    "star",  "crown", "cup",
                                                             "gift",  "lock",   "video", "gear",  "pause",
                                                             "check", "circle", "arrow", "plus"};
inline constexpr int kIconSize = 128;  // pixels, which a simple image shows as canvas units

// An unknown name throws std::invalid_argument.
std::shared_ptr<engine::Sprite> Icon(std::string_view name);
// "Sprites/UI/<name>" for an icon or one of the shapes below.
std::string PathOf(std::string_view name);

// White shapes for Image::Type::Sliced; tint them with Graphic::color. Their borders are kCorner pixels.
inline constexpr float kCorner = 36;
// A rounded rectangle with a darker lower edge ("button").
std::shared_ptr<engine::Sprite> Button();
// A flat rounded rectangle, for panels, badges and bar grounds ("panel").
std::shared_ptr<engine::Sprite> Panel();
// A rounded outline kStroke pixels wide, for selection frames ("frame").
std::shared_ptr<engine::Sprite> Frame();
// A capsule whose ends are half circles, for toggle grounds and progress bars ("pill"; borders 32).
std::shared_ptr<engine::Sprite> Pill();
// A soft round glow fading to transparent, for highlights and particles ("glow"; simple, 64 pixels).
std::shared_ptr<engine::Sprite> Glow();
inline constexpr float kStroke = 8;  // pixels: the outline of every glyph and frame

// Registers every sprite under "Sprites/UI/".
void RegisterUiArt();

}  // namespace Velora::Content::UiArt
