#include "engine/backend/window/canvas_pass.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "engine/backend/window/shapes.h"
#include "engine/core/input.h"
#include "engine/core/scratch.h"

namespace engine::window {
namespace {

// How far a model on the canvas may reach before and behind it.
constexpr float kCanvasDepth = 10000;

// Whether a depth-first walk of the hierarchy reaches `a` before `b`.
bool ComesBefore(const Component& a, const Component& b) {
  const auto trace = [](const Component& component, std::vector<int>& path) {
    for (const Transform* at = &component.transform(); at->parent(); at = at->parent()) {
      path.push_back(at->siblingIndex());
    }
  };
  Scratch<int> pathA, pathB;
  trace(a, pathA);
  trace(b, pathB);
  return std::lexicographical_compare(pathA.rbegin(), pathA.rend(), pathB.rbegin(), pathB.rend());
}

float GroupAlpha(const GameObject* object) {
  float alpha = 1;
  for (; object; object = object->parent()) {
    if (const auto* group = object->GetComponent<CanvasGroup>(); group && group->enabled())
      alpha *= group->alpha;
  }
  return alpha;
}

float AlignmentOf(const UIText& text) {
  if (text.alignment == UIText::Alignment::Center) return 0.5f;
  return text.alignment == UIText::Alignment::Left ? 0 : 1;
}

// White, with a soft edge one pixel wide at the size it is made.
std::shared_ptr<Texture> PaintDisc() {
  constexpr int kSize = 128;
  return Texture::Paint(kSize, kSize, [](Vector2 uv) {
    const float outside = ((uv - Vector2{0.5f, 0.5f}).Length() - 0.5f) * kSize;
    return Rgba::White().WithAlpha(Clamp01(0.5f - outside));
  });
}

// Beyond its edges the atlas holds other pictures, where the texture itself would clamp.
bool SamplesWithinEdges(const Mesh& shape) {
  return std::ranges::all_of(shape.vertices(), [](const Vertex& vertex) {
    return vertex.uv.x >= 0 && vertex.uv.x <= 1 && vertex.uv.y >= 0 && vertex.uv.y <= 1;
  });
}

// A picture shrunk less than this is sampled from its full size alone, mipmaps or not.
constexpr float kMipmapped = 2 * (1 - 1e-3f);

// The most texels that one pixel of the display spans in a triangle, in any direction: the larger singular
// value of the map from pixels to texels.
float Stretch(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 t0, Vector2 t1, Vector2 t2) {
  const Vector2 e1 = p1 - p0, e2 = p2 - p0, s1 = t1 - t0, s2 = t2 - t0;
  const float area = e1.x * e2.y - e1.y * e2.x;
  if (area == 0) return 0;
  // J = [s1 s2] [e1 e2]^-1, column by column.
  const Vector2 jx{(s1.x * e2.y - s2.x * e1.y) / area, (s1.y * e2.y - s2.y * e1.y) / area};
  const Vector2 jy{(s2.x * e1.x - s1.x * e2.x) / area, (s2.y * e1.x - s1.y * e2.x) / area};
  const float a = jx.x * jx.x + jx.y * jx.y, b = jx.x * jy.x + jx.y * jy.y, c = jy.x * jy.x + jy.y * jy.y;
  return std::sqrt((a + c) / 2 + std::sqrt((a - c) * (a - c) / 4 + b * b));
}

// How a picture of `size` is shrunk in a shape.
struct Shrinking {
  float texelsPerPixel = 0;  // the most
  // At a power of two the choice between two mipmap levels is a tie, which the rounding of the picture's
  // place in a texture decides.
  bool atTie = false;
};

Shrinking ShrinkingOf(const Mesh& shape, const Matrix4& localToScreen, Vector2 size) {
  constexpr float kTie = 1e-3f;  // in binary orders of magnitude
  const std::vector<Vertex>& vertices = shape.vertices();
  const std::vector<uint32_t>& indices = shape.indices();
  Shrinking shrinking;
  // Along an edge between corners of a triangle, `pa` and `pb` on the screen.
  const auto along = [&](const Vertex& a, const Vertex& b, Vector2 pa, Vector2 pb) {
    const float pixels = (pb - pa).Length();
    const float texels = Vector2{(b.uv.x - a.uv.x) * size.x, (b.uv.y - a.uv.y) * size.y}.Length();
    if (texels <= 0) return;
    const float ratio = pixels > 0 ? texels / pixels : std::numeric_limits<float>::infinity();
    const float order = std::log2(ratio);
    shrinking.texelsPerPixel = std::max(shrinking.texelsPerPixel, ratio);
    shrinking.atTie |= order > 0.5f && std::abs(order - std::round(order)) < kTie;
  };
  const auto screen = [&](const Vertex& vertex) {
    const Vector3 p = localToScreen.MultiplyPoint(vertex.position);
    return Vector2{p.x, p.y};
  };
  const auto texel = [&](const Vertex& vertex) {
    return Vector2{vertex.uv.x * size.x, vertex.uv.y * size.y};
  };
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
    const Vector2 pa = screen(a), pb = screen(b), pc = screen(c);
    along(a, b, pa, pb);
    along(b, c, pb, pc);
    along(c, a, pc, pa);
    shrinking.texelsPerPixel =
        std::max(shrinking.texelsPerPixel, Stretch(pa, pb, pc, texel(a), texel(b), texel(c)));
  }
  return shrinking;
}

// An alpha that blends in less than this, in levels of 255, leaves every pixel of the display as it was (half
// a level, less a little for the rounding on the way).
constexpr float kUnseen = 0.45f;
// The share of a quad's pixels that trimming it must save.
constexpr float kWorthTrimming = 0.05f;

float Area(std::span<const Vector2> polygon) {
  float twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

// Keeps the part of a convex polygon where `along(point)` lies within [low, high].
template <class Along>
void Clip(Scratch<Vector2>& polygon, Scratch<Vector2>& kept, float low, float high, Along along) {
  for (const float bound : {low, high}) {
    const float side = bound == low ? 1 : -1;  // positive inside
    kept.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
      const float da = side * (along(a) - bound), db = side * (along(b) - bound);
      if (da >= 0) kept.push_back(a);
      if ((da >= 0) != (db >= 0)) kept.push_back(a + (b - a) * (da / (da - db)));
    }
    polygon.swap(kept);
  }
}

// Cuts a quad (from the bottom-left corner, clockwise, its uvs a rectangle) down to the part within
// `octagon`, in texels of a picture of `size`, where that saves enough of its pixels: every pixel left out
// shows only texels that blend in nothing. False when nothing is left.
bool Trim(Mesh& shape, const Reach::Octagon& octagon, Vector2 size) {
  if (octagon.empty()) return false;
  const std::vector<Vertex>& vertices = shape.vertices();
  if (vertices.size() != 4 || shape.indices().size() != 6) return true;
  const auto texel = [&](const Vertex& vertex) {
    return Vector2{vertex.uv.x * size.x, vertex.uv.y * size.y};
  };
  const Vector2 origin = texel(vertices[0]), across = texel(vertices[3]), up = texel(vertices[1]);
  if (across.y != origin.y || up.x != origin.x || across.x == origin.x || up.y == origin.y ||
      texel(vertices[2]) != Vector2{across.x, up.y} ||
      std::ranges::any_of(vertices, [&](const Vertex& vertex) { return vertex.color != vertices[0].color; }))
    return true;

  Scratch<Vector2> polygon, kept;
  for (const Vertex& vertex : vertices) polygon.push_back(texel(vertex));
  const float whole = Area(polygon);
  Clip(polygon, kept, octagon.low[0], octagon.high[0], [](Vector2 p) { return p.x; });
  Clip(polygon, kept, octagon.low[1], octagon.high[1], [](Vector2 p) { return p.y; });
  Clip(polygon, kept, octagon.low[2], octagon.high[2], [](Vector2 p) { return p.x + p.y; });
  Clip(polygon, kept, octagon.low[3], octagon.high[3], [](Vector2 p) { return p.x - p.y; });
  const float left = polygon.size() < 3 ? 0 : Area(polygon);
  if (left <= 0) return false;
  if (left > whole * (1 - kWorthTrimming)) return true;

  const Vertex corner = vertices[0];
  const Vector3 uAxis = vertices[3].position - corner.position,
                vAxis = vertices[1].position - corner.position;
  Scratch<Vertex> trimmed;
  Scratch<uint32_t> indices;
  for (const Vector2 point : polygon) {
    const float u = (point.x - origin.x) / (across.x - origin.x),
                v = (point.y - origin.y) / (up.y - origin.y);
    trimmed.push_back({.position = corner.position + uAxis * u + vAxis * v,
                       .normal = corner.normal,
                       .uv = {point.x / size.x, point.y / size.y},
                       .color = corner.color});
  }
  for (uint32_t i = 1; i + 1 < trimmed.size(); ++i) indices.insert(indices.end(), {0, i, i + 1});
  shape.Clear();
  shape.AddTriangles(trimmed, indices);
  return true;
}

}  // namespace

CanvasPass::CanvasPass(Painter& painter, Font& font, Atlas& atlas, ScenePass& scene)
    : painter_(painter), font_(font), atlas_(atlas), scene_(scene), disc_(PaintDisc()) {}

void CanvasPass::Draw() {
  screen_ = {Matrix4::TRS({-1, -1, 0}, {},
                          {2.0f / static_cast<float>(Display::width()),
                           2.0f / static_cast<float>(Display::height()), 1 / kCanvasDepth}),
             {0, 0, -kCanvasDepth}};
  Canvas::CollectVisible(graphics_);
  renderers_.clear();
  for (Renderer* renderer : Renderer::active()) {
    if (CanvasOf(*renderer)) renderers_.push_back(renderer);
  }
  std::ranges::sort(renderers_, [](Renderer* a, Renderer* b) { return ComesBefore(*a, *b); });

  steps_.clear();
  Mesh& building = mesh_.Begin();
  auto next = graphics_.begin();
  for (Renderer* renderer : renderers_) {
    const auto above = std::partition_point(next, graphics_.end(), [&](const VisibleGraphic& visible) {
      return !ComesBefore(*renderer, *visible.graphic);
    });
    while (next != above) AddGraphic(*next++, building);
    steps_.push_back({.renderer = renderer});
  }
  while (next != graphics_.end()) AddGraphic(*next++, building);
  const std::shared_ptr<Mesh>& mesh = mesh_.Finish();

  painter_.SetTarget(nullptr);
  if (!renderers_.empty()) painter_.ClearDepth();
  bool onScreen = false;  // whether the painter's view is the canvas's
  for (const Step& step : steps_) {
    if (step.renderer) {
      DrawRenderer(*step.renderer);
      onScreen = false;
      continue;
    }
    if (!std::exchange(onScreen, true)) painter_.SetView(screen_);
    painter_.Draw(mesh, {},
                  {.texture = step.texture, .depthTested = false, .flat = true, .unmipped = step.unmipped},
                  step.firstIndex, step.indexCount);
  }
}

void CanvasPass::AddGraphic(const VisibleGraphic& visible, Mesh& mesh) {
  Graphic& graphic = *visible.graphic;
  shape_.Clear();
  std::shared_ptr<Texture> texture = BuildShape(graphic, visible.rect);
  if (shape_.indices().empty() ||
      !screen_.Sees(TransformBounds(shape_.bounds(), visible.localToScreen), false))
    return;
  Rect uvArea{0, 0, 1, 1};
  const std::shared_ptr<Texture>& picture = texture ? texture : atlas_.white();
  // Filled images, drawn from the atlas, came out differently at their ends; they keep their own textures.
  const auto* image = graphic.As<Image>();
  const bool filled = image && image->type == Image::Type::Filled;
  const bool ownPicture = picture != atlas_.texture();  // not the glyphs
  const Vector2 size{static_cast<float>(picture->width()), static_cast<float>(picture->height())};
  const Shrinking shrinking = ownPicture ? ShrinkingOf(shape_, visible.localToScreen, size) : Shrinking{};
  const bool unmipped = ownPicture && shrinking.texelsPerPixel < kMipmapped;
  const Rgba tint = graphic.material ? visible.color * graphic.material->mainColor() : visible.color;
  if (!Shows(tint, picture, unmipped)) return;
  if (!filled && ownPicture && SamplesWithinEdges(shape_)) {
    const auto spot = shrinking.atTie ? std::nullopt : atlas_.Place(picture, shrinking.texelsPerPixel);
    if (spot) {
      texture = atlas_.texture();
      uvArea = *spot;
    }
  }
  const auto first = static_cast<uint32_t>(mesh.indices().size());
  mesh.Append(shape_, visible.localToScreen, tint, uvArea);
  if (steps_.empty() || steps_.back().renderer || steps_.back().texture != texture ||
      steps_.back().unmipped != unmipped)
    steps_.push_back({.texture = std::move(texture), .firstIndex = first, .unmipped = unmipped});
  steps_.back().indexCount += static_cast<uint32_t>(mesh.indices().size()) - first;
}

bool CanvasPass::Shows(Rgba tint, const std::shared_ptr<Texture>& picture, bool unmipped) {
  const auto brightest =
      std::ranges::max_element(shape_.vertices(), {}, [](const Vertex& v) { return v.color.a; });
  const float strongest = tint.a * brightest->color.a * UINT8_MAX;  // of a texel of alpha 1, in levels
  if (!(strongest >= kUnseen)) return false;
  // The glyphs' atlas is too large to look through, and a render target has no pixels to look at.
  if (picture == atlas_.texture() || picture->pixels().empty()) return true;
  const Reach::Octagon* reach =
      reach_.Of(*picture, static_cast<int>(std::ceil(kUnseen * UINT8_MAX / strongest)));
  if (!reach) return true;
  // Deeper mipmap levels blur farther than the octagon reaches.
  if (!unmipped || !SamplesWithinEdges(shape_)) return !reach->empty();
  return Trim(shape_, *reach, {static_cast<float>(picture->width()), static_cast<float>(picture->height())});
}

std::shared_ptr<Texture> CanvasPass::BuildShape(Graphic& graphic, Rect rect) {
  if (const auto* image = graphic.As<Image>()) {
    AddImage(shape_, *image, rect);
    return image->shownSprite() ? image->shownSprite()->texture : nullptr;
  }
  if (const auto* raw = graphic.As<RawImage>()) {
    AddRectangle(shape_, rect, raw->uvRect);
    return raw->texture;
  }
  if (const auto* skeleton = graphic.As<SkeletonGraphic>())
    return AddSkeleton(shape_, *skeleton, rect, disc_);
  if (const auto* text = graphic.As<UIText>()) {
    const float alignment = AlignmentOf(*text);
    font_.AddText(shape_, text->text, static_cast<float>(text->fontSize),
                  {rect.x + rect.width * alignment, rect.y + rect.height / 2}, alignment);
    return font_.atlas();
  }
  return nullptr;
}

void CanvasPass::DrawRenderer(Renderer& renderer) {
  Surface surface = Surface::Of(renderer);
  surface.color.a *= GroupAlpha(&renderer.gameObject());
  if (surface.color.a < 1 && surface.blend == Material::Blend::Opaque) surface.blend = Material::Blend::Alpha;
  surface.depthTested = renderer.As<MeshHolder>() != nullptr;
  painter_.SetView({screen_.worldToClip * CanvasOf(renderer)->worldToScreen(), screen_.eye});
  scene_.DrawRenderer(renderer, std::move(surface));
}

}  // namespace engine::window
