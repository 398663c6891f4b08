/*
 * Paints the interface's icons, buttons, panels and glow in code. An icon painter receives a pixel
 * position, with y pointing up, measures signed distances to simple shapes, turns them into
 * coverage and lays colours over each other in a Layers; PaintLayers runs it over a texture and
 * Named wraps the result in a sprite. RegisterUiArt gives the resource database the functions that
 * make the sprites. Icon, Button and the rest ask that database first and paint a new sprite if it
 * has none; both routes go through PathOf, so they agree on the paths.
 */
#include "content/templates/ui_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <stdexcept>

#include "engine/render/texture.h"
#include "engine/resources/resources.h"

namespace Velora::Content::UiArt {
namespace {

using engine::Sprite;
using engine::Texture;
using engine::Vector2;

// Shapes are signed distances in pixels: negative inside. Edges are smoothed over one pixel.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

float Circle(Vector2 p, Vector2 center, float radius) { return Length(p - center) - radius; }

// Between `low` and `high` corners, with corners rounded by `radius`.
float RoundBox(Vector2 p, Vector2 low, Vector2 high, float radius) {
  const Vector2 center = (low + high) * 0.5f, half = (high - low) * 0.5f;
  // How far p lies past the straight part of each side, which ends `radius` short of the corner.
  // For a 96-pixel box with radius 24, the middle of the right edge gives qx 24 and qy -24, hence
  // 24 + 0 - 24 = 0; the centre gives -24 twice, hence 0 - 24 - 24 = -48.
  const float qx = std::abs(p.x - center.x) - half.x + radius,
              qy = std::abs(p.y - center.y) - half.y + radius;
  const float outside = Length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a, ap = p - a;
  // Clamping to 0..1 makes points past an end measure to that end, which gives Line its round
  // caps. The ends must differ: the divisor is the squared length.
  const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
  return Length(ap - ab * t);
}

// A stroke of `width` along a segment, with round ends.
float Line(Vector2 p, Vector2 a, Vector2 b, float width) { return SegmentDistance(p, a, b) - width / 2; }

// Any simple polygon; inside by the even-odd rule.
float Polygon(Vector2 p, std::initializer_list<Vector2> points) {
  float distance = 1e9f;
  bool inside = false;
  const Vector2* previous = points.end() - 1;
  for (const Vector2& point : points) {
    distance = std::min(distance, SegmentDistance(p, *previous, point));
    // A ray towards +x flips `inside` at each edge it crosses. Using the same strict comparison
    // for both ends counts a shared corner once and skips level edges, so the division never sees
    // a zero height. In the gem at (64, 60), the right edge is at x 91.5 and flips, the left one
    // at 36.5 does not: one flip, inside.
    if ((point.y > p.y) != (previous->y > p.y) &&
        p.x < (previous->x - point.x) * (p.y - point.y) / (previous->y - point.y) + point.x) {
      inside = !inside;
    }
    previous = &point;
  }
  return inside ? -distance : distance;
}

float Union(float a, float b) { return std::min(a, b); }
float Subtract(float a, float cut) { return std::max(a, -cut); }

// Lays colours over each other, straight (not premultiplied) alpha.
struct Layers {
  Rgba color = Rgba::Clear();

  void Add(Rgba paint, float coverage) {
    const float alpha = paint.a * coverage;
    const float total = alpha + color.a * (1 - alpha);
    // Nothing painted yet and nothing to add: stop before mix divides 0 by 0.
    if (total <= 0) return;
    const auto mix = [&](float over, float under) {
      return (over * alpha + under * color.a * (1 - alpha)) / total;
    };
    color = {mix(paint.r, color.r), mix(paint.g, color.g), mix(paint.b, color.b), total};
  }
  // A shape in `fill` with the style's dark outline around it.
  void Outlined(float distance, Rgba fill) {
    // The outline is the whole shape grown by kStroke, so the fill must come second and leave only
    // the rim showing.
    Add(kOutline, Coverage(distance - kStroke));
    Add(fill, Coverage(distance));
  }
};

using Painter = std::function<void(Layers&, Vector2)>;

std::shared_ptr<Texture> PaintLayers(int width, int height, const Painter& paint) {
  return Texture::Paint(width, height, [&](Vector2 uv) {
    Layers layers;
    paint(layers, {uv.x * static_cast<float>(width), uv.y * static_cast<float>(height)});
    return layers.color;
  });
}

Rgba Darker(Rgba color, float factor) {
  return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

// `turn` counts full turns from straight up towards +x: around (64, 64) with radius 44, a quarter
// turn gives (108, 64).
Vector2 OnCircle(Vector2 center, float radius, float turn) {
  const float angle = turn * 2 * engine::kPi;
  return {center.x + std::sin(angle) * radius, center.y + std::cos(angle) * radius};
}

// Icon painters use fixed pixel positions on a 128-pixel square with this middle, so a change of
// kIconSize alters the canvas but not the shapes.
constexpr Vector2 kMiddle{64, 64};

void Coin(Layers& layers, Vector2 p) {
  layers.Outlined(Circle(p, kMiddle, 48), kCoin);
  // The absolute value turns a disc into its rim: here a ring from radius 33 to 39. Cup, Gift and
  // Lock make their loops likewise.
  layers.Add(Darker(kCoin, 0.8f), Coverage(std::abs(Circle(p, kMiddle, 36)) - 3));
  layers.Add(Darker(kCoin, 0.8f), Coverage(RoundBox(p, {58, 42}, {70, 86}, 6)));
}

void Gem(Layers& layers, Vector2 p) {
  const float gem = Polygon(p, {{20, 84}, {42, 106}, {86, 106}, {108, 84}, {64, 20}});
  layers.Outlined(gem, kGem);
  // The larger of two distances is an intersection: the part of the gem above y 84.
  layers.Add(kGemLight, Coverage(std::max(gem, 84 - p.y)));
  // The product clips the line to the gem, past whose corners its round ends would stick out.
  layers.Add(kOutline, Coverage(Line(p, {20, 84}, {108, 84}, 4)) * Coverage(gem));
  layers.Add(Rgba::White().WithAlpha(0.7f), Coverage(Polygon(p, {{40, 84}, {64, 84}, {58, 36}})));
}

void Star(Layers& layers, Vector2 p) {
  const float outer = 52, inner = 22;
  const Vector2 c{64, 60};
  const float star = Polygon(
      p, {OnCircle(c, outer, 0), OnCircle(c, inner, 0.1f), OnCircle(c, outer, 0.2f), OnCircle(c, inner, 0.3f),
          OnCircle(c, outer, 0.4f), OnCircle(c, inner, 0.5f), OnCircle(c, outer, 0.6f),
          OnCircle(c, inner, 0.7f), OnCircle(c, outer, 0.8f), OnCircle(c, inner, 0.9f)});
  // Growing a polygon by 2 rounds its points; Video and Arrow do it by 4.
  layers.Outlined(star - 2, kCoin);
  layers.Add(Rgba::White().WithAlpha(0.5f), Coverage(Circle(p, {54, 70}, 7)));
}

void Crown(Layers& layers, Vector2 p) {
  const float crown = Polygon(p, {{28, 28}, {100, 28}, {108, 92}, {84, 66}, {64, 100}, {44, 66}, {20, 92}});
  layers.Outlined(crown, kCoin);
  layers.Add(Darker(kCoin, 0.8f), Coverage(RoundBox(p, {28, 28}, {100, 42}, 2)) * Coverage(crown));
  for (const Vector2 jewel : {Vector2{44, 52}, Vector2{64, 54}, Vector2{84, 52}}) {
    layers.Add(kGem, Coverage(Circle(p, jewel, 6)));
  }
}

void Cup(Layers& layers, Vector2 p) {
  // The parts are joined before they are outlined, so that a single outline runs around the whole
  // cup with no seams between bowl, stem, foot and handles.
  float cup = Union(RoundBox(p, {36, 72}, {92, 108}, 4), Circle(p, {64, 74}, 28));
  cup = Union(cup, RoundBox(p, {57, 36}, {71, 60}, 2));
  cup = Union(cup, RoundBox(p, {38, 20}, {90, 36}, 5));
  for (const float x : {32.0f, 96.0f}) cup = Union(cup, std::abs(Circle(p, {x, 86}, 12)) - 4);
  layers.Outlined(cup, kCoin);
  layers.Add(Rgba::White().WithAlpha(0.5f), Coverage(RoundBox(p, {46, 78}, {52, 100}, 3)));
}

void Gift(Layers& layers, Vector2 p) {
  layers.Outlined(RoundBox(p, {24, 16}, {104, 80}, 6), kGem);
  layers.Outlined(RoundBox(p, {16, 72}, {112, 94}, 6), Darker(kGem, 1.12f));
  layers.Add(kCoin, Coverage(RoundBox(p, {56, 16}, {72, 94}, 1)));
  for (const float x : {48.0f, 80.0f}) layers.Outlined(std::abs(Circle(p, {x, 104}, 10)) - 4, kCoin);
}

void Lock(Layers& layers, Vector2 p) {
  const float ring = std::abs(Circle(p, {64, 76}, 24)) - 7;
  // Keeps the part of the ring above y 70. The ring covers radius 17 to 31 around x 64, so its
  // ends are at about x 33 to 47 and 81 to 95, just where `legs` carry on down; the body, painted
  // later, hides their lower ends.
  const float shackle = Subtract(ring, RoundBox(p, {0, 0}, {128, 70}, 0));
  const float legs = Union(RoundBox(p, {33, 60}, {47, 78}, 1), RoundBox(p, {81, 60}, {95, 78}, 1));
  layers.Outlined(Union(shackle, legs), kText);
  layers.Outlined(RoundBox(p, {26, 16}, {102, 72}, 10), kText);
  layers.Add(kOutline, Coverage(Union(Circle(p, {64, 50}, 9), RoundBox(p, {60, 30}, {68, 48}, 2))));
}

void Video(Layers& layers, Vector2 p) {
  layers.Outlined(Polygon(p, {{40, 26}, {40, 102}, {104, 64}}) - 4, kText);
}

void Gear(Layers& layers, Vector2 p) {
  float gear = Circle(p, kMiddle, 36);
  for (int tooth = 0; tooth < 8; ++tooth) {
    const float turn = static_cast<float>(tooth) / 8;
    gear = Union(gear, Line(p, kMiddle, OnCircle(kMiddle, 44, turn), 20));
  }
  // The hole is cut last, since the teeth are strokes that start in the middle and would fill it
  // again.
  layers.Outlined(Subtract(gear, Circle(p, kMiddle, 14)), kText);
}

void Pause(Layers& layers, Vector2 p) {
  layers.Outlined(Union(RoundBox(p, {28, 20}, {54, 108}, 6), RoundBox(p, {74, 20}, {100, 108}, 6)), kText);
}

void Check(Layers& layers, Vector2 p) {
  layers.Outlined(Union(Line(p, {28, 66}, {52, 40}, 20), Line(p, {52, 40}, {100, 94}, 20)), kText);
}

void CircleIcon(Layers& layers, Vector2 p) { layers.Outlined(Circle(p, kMiddle, 48), kText); }

void Arrow(Layers& layers, Vector2 p) {
  const float head = Polygon(p, {{70, 100}, {70, 28}, {108, 64}}) - 4;
  layers.Outlined(Union(Line(p, {24, 64}, {80, 64}, 22), head), kText);
}

void Plus(Layers& layers, Vector2 p) {
  layers.Outlined(Union(Line(p, {64, 24}, {64, 104}, 24), Line(p, {24, 64}, {104, 64}, 24)), kText);
}

struct IconPainter {
  std::string_view name;
  void (*paint)(Layers&, Vector2);
};

constexpr IconPainter kIcons[] = {
    {"coin", Coin},   {"gem", Gem},           {"star", Star},   {"crown", Crown}, {"cup", Cup},
    {"gift", Gift},   {"lock", Lock},         {"video", Video}, {"gear", Gear},   {"pause", Pause},
    {"check", Check}, {"circle", CircleIcon}, {"arrow", Arrow}, {"plus", Plus}};
// Compares the counts alone, so a new icon needs an entry in both kIcons and kIconNames, spelled
// alike.
static_assert(std::size(kIcons) == kIconNames.size());

const IconPainter& FindIcon(std::string_view name) {
  for (const IconPainter& icon : kIcons) {
    if (icon.name == name) return icon;
  }
  throw std::invalid_argument("No interface icon is called \"" + std::string(name) + '"');
}

std::shared_ptr<Sprite> Named(std::shared_ptr<Texture> texture, std::string_view name,
                              engine::Vector4 border = {}) {
  // Must precede the move below, which leaves `texture` empty.
  texture->name = name;
  auto sprite = std::make_shared<Sprite>(std::move(texture), border);
  sprite->name = name;
  return sprite;
}

std::shared_ptr<Sprite> MakeIcon(std::string_view name) {
  const auto paint = FindIcon(name).paint;
  return Named(PaintLayers(kIconSize, kIconSize, paint), name);
}

constexpr engine::Vector4 kCornerBorder{kCorner, kCorner, kCorner, kCorner};
constexpr int kShapeSize = 96;
constexpr float kShapeRadius = 24;
// How far the darker lower edge of a button shows below its face.
constexpr float kButtonEdge = 12;

std::shared_ptr<Sprite> MakeButton() {
  constexpr float size = kShapeSize, outline = kStroke / 2;
  return Named(PaintLayers(kShapeSize, kShapeSize,
                           [](Layers& layers, Vector2 p) {
                             // These shapes fill their texture, so the outline lies within it, not
                             // around it as in Outlined. Each layer is painted over the one
                             // before, and the smaller radius keeps the inner corners parallel to
                             // the outer ones.
                             layers.Add(kOutline, Coverage(RoundBox(p, {0, 0}, {size, size}, kShapeRadius)));
                             const float inner = kShapeRadius - outline;
                             layers.Add(Rgba{0.68f, 0.68f, 0.7f},
                                        Coverage(RoundBox(p, {outline, outline},
                                                          {size - outline, size - outline}, inner)));
                             layers.Add(kText, Coverage(RoundBox(p, {outline, outline + kButtonEdge},
                                                                 {size - outline, size - outline}, inner)));
                             layers.Add(Rgba::White().WithAlpha(0.35f),
                                        Coverage(RoundBox(p, {outline + 10, size - outline - 18},
                                                          {size - outline - 10, size - outline - 8}, 5)));
                           }),
               "button", kCornerBorder);
}

std::shared_ptr<Sprite> MakePanel() {
  constexpr float size = kShapeSize;
  return Named(PaintLayers(kShapeSize, kShapeSize,
                           [](Layers& layers, Vector2 p) {
                             layers.Add(kText, Coverage(RoundBox(p, {0, 0}, {size, size}, kShapeRadius)));
                           }),
               "panel", kCornerBorder);
}

std::shared_ptr<Sprite> MakeFrame() {
  constexpr float size = kShapeSize;
  return Named(PaintLayers(kShapeSize, kShapeSize,
                           [](Layers& layers, Vector2 p) {
                             const float box = RoundBox(p, {0, 0}, {size, size}, kShapeRadius);
                             // Inside the box but no deeper than kStroke: at the centre `box` is
                             // -48, so the second term is 48 - kStroke and the middle stays clear.
                             layers.Add(kText, Coverage(std::max(box, -box - kStroke)));
                           }),
               "frame", kCornerBorder);
}

std::shared_ptr<Sprite> MakePill() {
  return Named(PaintLayers(72, 64,
                           [](Layers& layers, Vector2 p) {
                             layers.Add(kText, Coverage(RoundBox(p, {0, 0}, {72, 64}, 32)));
                           }),
               "pill", {32, 32, 32, 32});
}

std::shared_ptr<Sprite> MakeGlow() {
  return Named(Texture::Paint(64, 64,
                              [](Vector2 uv) {
                                // 1 at the centre, 0 at the middle of a side. The clamp matters
                                // because the value is squared: a corner would give 1 - 1.41 =
                                // -0.41 and come back as 0.17.
                                const float fade = std::max(0.0f, 1 - Length(uv - Vector2{0.5f, 0.5f}) * 2);
                                return Rgba::White().WithAlpha(fade * fade);
                              }),
               "glow");
}

// From the resource database when content is registered, else painted here (tests without content).
std::shared_ptr<Sprite> Load(std::string_view name, std::shared_ptr<Sprite> (*make)()) {
  if (auto sprite = engine::Resources::Load<Sprite>(PathOf(name))) return sprite;
  return make();
}

}  // namespace

std::string PathOf(std::string_view name) { return "Sprites/UI/" + std::string(name); }

std::shared_ptr<Sprite> Icon(std::string_view name) {
  // Called for its exception alone, so an unknown name fails the same way whether or not content
  // is registered.
  FindIcon(name);
  if (auto sprite = engine::Resources::Load<Sprite>(PathOf(name))) return sprite;
  return MakeIcon(name);
}

std::shared_ptr<Sprite> Button() { return Load("button", MakeButton); }
std::shared_ptr<Sprite> Panel() { return Load("panel", MakePanel); }
std::shared_ptr<Sprite> Frame() { return Load("frame", MakeFrame); }
std::shared_ptr<Sprite> Pill() { return Load("pill", MakePill); }
std::shared_ptr<Sprite> Glow() { return Load("glow", MakeGlow); }

void RegisterUiArt() {
  for (const IconPainter& icon : kIcons) {
    // The function may run long after this loop. It can hold a string_view because the names in
    // kIcons are string literals, which last as long as the program.
    engine::Resources::Register(PathOf(icon.name), [name = icon.name] { return MakeIcon(name); });
  }
  engine::Resources::Register(PathOf("button"), MakeButton);
  engine::Resources::Register(PathOf("panel"), MakePanel);
  engine::Resources::Register(PathOf("frame"), MakeFrame);
  engine::Resources::Register(PathOf("pill"), MakePill);
  engine::Resources::Register(PathOf("glow"), MakeGlow);
}

}  // namespace Velora::Content::UiArt
