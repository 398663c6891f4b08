#include "engine/backend/window/canvas_pass.h"

#include <algorithm>

#include "engine/backend/window/shapes.h"
#include "engine/core/input.h"
#include "engine/core/scratch.h"

namespace engine::window {
namespace {

// How far a model on the canvas may reach before and behind it.
constexpr float kCanvasDepth = 10000;
// As many as the stencil counts.
constexpr int kMostOccluders = 255;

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

}  // namespace

CanvasPass::CanvasPass(Painter& painter, Font& font, Atlas& atlas, ScenePass& scene)
    : painter_(painter), font_(font), atlas_(atlas), scene_(scene), disc_(PaintDisc()) {}

void CanvasPass::Prepare() {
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
  occluderSteps_.clear();
  occluders_ = 0;
  drawnSince_ = {};
  mesh_.Begin();
  occluderMesh_.Begin();
  auto next = graphics_.begin();
  for (Renderer* renderer : renderers_) {
    const auto above = std::partition_point(next, graphics_.end(), [&](const VisibleGraphic& visible) {
      return !ComesBefore(*renderer, *visible.graphic);
    });
    while (next != above) AddGraphic(*next++);
    steps_.push_back({.renderer = renderer, .occluder = occluders_});
    // It may lie anywhere.
    drawnSince_ = {{-kCanvasDepth, -kCanvasDepth}, {kCanvasDepth, kCanvasDepth}};
  }
  while (next != graphics_.end()) AddGraphic(*next++);
  mesh_.Finish();
  occluderMesh_.Finish();
}

void CanvasPass::DrawOccluders() {
  if (occluderSteps_.empty()) return;
  painter_.ClearStencil();
  painter_.SetView(screen_);
  for (const Step& step : occluderSteps_) {
    painter_.SetStencil(Painter::Stencil::Write, step.occluder);
    painter_.Draw(occluderMesh_.shown(), {}, {.texture = step.texture, .depthTested = false, .flat = true},
                  step.firstIndex, step.indexCount);
  }
  painter_.SetStencil(Painter::Stencil::AtMost, 0);
}

void CanvasPass::Draw() {
  painter_.SetTarget(nullptr);
  if (!renderers_.empty()) painter_.ClearDepth();
  bool onScreen = false;  // whether the painter's view is the canvas's
  for (const Step& step : steps_) {
    if (occluders_ > 0) painter_.SetStencil(Painter::Stencil::AtMost, step.occluder);
    if (step.renderer) {
      DrawRenderer(*step.renderer);
      onScreen = false;
      continue;
    }
    if (!std::exchange(onScreen, true)) painter_.SetView(screen_);
    painter_.Draw(mesh_.shown(), {}, {.texture = step.texture, .depthTested = false, .flat = true},
                  step.firstIndex, step.indexCount);
  }
  painter_.SetStencil(Painter::Stencil::Off);
}

void CanvasPass::AddGraphic(const VisibleGraphic& visible) {
  Graphic& graphic = *visible.graphic;
  shape_.Clear();
  std::shared_ptr<Texture> texture = BuildShape(graphic, visible.rect);
  if (shape_.indices().empty() ||
      !screen_.Sees(TransformBounds(shape_.bounds(), visible.localToScreen), false))
    return;
  const Texture* picture = texture.get();
  Rect uvArea{0, 0, 1, 1};
  if (SamplesWithinEdges(shape_)) {
    if (const auto spot = atlas_.Place(texture ? texture : atlas_.white())) {
      texture = atlas_.texture();
      uvArea = *spot;
    }
  }
  const Rgba tint = graphic.material ? visible.color * graphic.material->mainColor() : visible.color;
  const bool mayOcclude = painter_.hasStencil() && occluders_ < kMostOccluders && tint.a >= 1 &&
                          (graphic.As<Image>() || graphic.As<RawImage>());
  const Mesh* rest = &shape_;
  if (mayOcclude && SplitOpaque(picture, visible.localToScreen)) {
    // The graphics drawn since the last number was given must stay under this part, so it needs a number of
    // its own where one of them reaches it; elsewhere it shares the last, and its draw.
    const Area covered = AreaOf(opaque_, visible.localToScreen);
    if (occluders_ == 0 || drawnSince_.Overlaps(covered)) {
      ++occluders_;
      drawnSince_ = {};
    }
    AddTo(occluderMesh_.building(), occluderSteps_, opaque_, visible, texture, uvArea, occluders_);
    rest = &rest_;
  }
  if (rest->indices().empty()) return;
  drawnSince_.Enclose(AreaOf(*rest, visible.localToScreen));
  AddTo(mesh_.building(), steps_, *rest, visible, std::move(texture), uvArea, occluders_);
}

void CanvasPass::AddTo(Mesh& mesh, std::vector<Step>& steps, const Mesh& shape, const VisibleGraphic& visible,
                       std::shared_ptr<Texture> texture, Rect uvArea, int occluder) {
  if (shape.indices().empty()) return;
  const Graphic& graphic = *visible.graphic;
  const auto first = static_cast<uint32_t>(mesh.indices().size());
  mesh.Append(shape, visible.localToScreen,
              graphic.material ? visible.color * graphic.material->mainColor() : visible.color, uvArea);
  // Each opaque part has a number of its own, and so a draw of its own.
  if (steps.empty() || steps.back().renderer || steps.back().texture != texture ||
      steps.back().occluder != occluder)
    steps.push_back({.texture = std::move(texture), .firstIndex = first, .occluder = occluder});
  steps.back().indexCount += static_cast<uint32_t>(mesh.indices().size()) - first;
}

CanvasPass::Area CanvasPass::AreaOf(const Mesh& shape, const Matrix4& localToScreen) {
  const Bounds bounds = TransformBounds(shape.bounds(), localToScreen);
  // A pixel whose centre lies on the edge may go either way.
  constexpr float kEdge = 1;
  return {{bounds.Min().x - kEdge, bounds.Min().y - kEdge}, {bounds.Max().x + kEdge, bounds.Max().y + kEdge}};
}

bool CanvasPass::SplitOpaque(const Texture* texture, const Matrix4& localToScreen) {
  const std::vector<Vertex>& vertices = shape_.vertices();
  const std::vector<uint32_t>& indices = shape_.indices();
  if (vertices.size() % 4 != 0 || indices.size() != vertices.size() / 4 * 6) return false;
  opaque_.Clear();
  rest_.Clear();
  const auto flat = [&](Vector3 position) {
    const Vector3 screen = localToScreen.MultiplyPoint(position);
    return Vector2{screen.x, screen.y};
  };
  for (size_t quad = 0; quad < vertices.size() / 4; ++quad) {
    // From the bottom-left corner, clockwise.
    const Vertex* corners = &vertices[quad * 4];
    uint32_t local[6];
    for (size_t i = 0; i < 6; ++i) local[i] = indices[quad * 6 + i] - static_cast<uint32_t>(quad * 4);
    const Vector2 a = corners[0].uv, b = corners[2].uv;
    const Vector2 low{std::min(a.x, b.x), std::min(a.y, b.y)}, high{std::max(a.x, b.x), std::max(a.y, b.y)};
    const Vector2 pixels{(flat(corners[3].position) - flat(corners[0].position)).Length(),
                         (flat(corners[1].position) - flat(corners[0].position)).Length()};
    const bool opaque = opacity_.IsOpaque(texture, {low.x, low.y, high.x - low.x, high.y - low.y}, pixels);
    (opaque ? opaque_ : rest_).AddTriangles(std::span(corners, 4), local);
  }
  return !opaque_.indices().empty();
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
