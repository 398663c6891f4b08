#include "engine/backend/window/scene_pass.h"

#include <algorithm>

#include "engine/backend/window/shapes.h"
#include "engine/render/light.h"
#include "engine/ui/canvas.h"

namespace engine::window {
namespace {

using Blend = Material::Blend;

std::shared_ptr<Texture> PaintDot() {
  constexpr int kSize = 32;
  return Texture::Paint(kSize, kSize, [](Vector2 uv) {
    return Rgba::White().WithAlpha(InverseLerp(0.5f, 0.3f, (uv - Vector2{0.5f, 0.5f}).Length()));
  });
}

}  // namespace

const Canvas* CanvasOf(const Renderer& renderer) {
  const GameObject& object = renderer.gameObject();
  return object.layer() == Layers::kUI ? object.GetComponentInParent<Canvas>() : nullptr;
}

ScenePass::ScenePass(Painter& painter, Font& font) : painter_(painter), font_(font), dot_(PaintDot()) {}

void ScenePass::Draw(const Camera& camera) {
  painter_.SetTarget(camera.targetTexture);
  painter_.ClearColor(camera.targetTexture ? camera.backgroundColor : camera.backgroundColor.WithAlpha(1));
  DrawWorld(camera, camera.clear == Camera::Clear::Skybox ? RenderSettings::skybox.get() : nullptr);
  for (const Handle<Camera>& overlay : camera.overlayStack) {
    if (overlay && overlay->isActiveAndEnabled()) DrawWorld(*overlay.get(), nullptr);
  }
}

void ScenePass::DrawRenderer(Renderer& renderer, Surface surface) {
  if (const auto* holder = renderer.As<MeshHolder>()) {
    DrawMesh(holder->mesh, renderer.transform().localToWorld(), surface);
    if (const auto* skinned = renderer.As<SkinnedMeshRenderer>()) {
      for (const SkinnedMeshRenderer::Part& part : skinned->parts) {
        if (part.bone) DrawMesh(part.mesh, part.bone->localToWorld(), surface);
      }
    }
    return;
  }
  surface.lit = false;
  surface.doubleSided = true;
  if (surface.blend == Blend::Opaque) surface.blend = Blend::Alpha;
  const Matrix4 pose = BuildShape(renderer, surface);
  DrawMesh(shape_, pose, surface);
}

void ScenePass::DrawWorld(const Camera& camera, const Material* skybox) {
  const View view = View::Of(camera);
  Collect(camera, view);
  painter_.ClearDepth();
  painter_.SetView(view);
  DrawItems(opaque_);
  // After the opaque surfaces, so that only the pixels they left are shaded.
  if (skybox) {
    AddSky(sky_.Begin(), *skybox, camera);
    painter_.SetView({});
    painter_.Draw(sky_.Finish(), {}, {.blend = Blend::Opaque});
    painter_.SetView(view);
  }
  DrawItems(blended_);
}

void ScenePass::Collect(const Camera& camera, const View& view) {
  for (Renderer* renderer : Renderer::active()) {
    if (!(camera.cullingMask & Layers::Bit(renderer->gameObject().layer())) || CanvasOf(*renderer)) continue;
    const Bounds bounds = renderer->bounds();
    const Material* material = renderer->drawnMaterial();
    // Only these have bounds that cover all they draw; the others are culled piece by piece.
    if (renderer->As<MeshRenderer>() && !view.Sees(bounds, !material || material->bent)) continue;

    Surface surface = Surface::Of(*renderer);
    const float distance = (bounds.center - view.eye).LengthSquared();
    if (std::isnan(distance)) continue;
    if (surface.blend == Blend::Opaque && renderer->As<MeshHolder>()) {
      opaque_.push_back({renderer, std::move(surface), distance});
    } else {
      blended_.push_back({renderer, std::move(surface), -distance});
    }
  }
}

void ScenePass::DrawItems(std::vector<Item>& items) {
  std::ranges::sort(items, {},
                    [](const Item& item) { return std::pair(item.order, item.renderer->id().slot); });
  for (Item& item : items) DrawRenderer(*item.renderer, std::move(item.surface));
  items.clear();
}

void ScenePass::DrawMesh(const std::shared_ptr<Mesh>& mesh, const Matrix4& localToWorld,
                         const Surface& surface) {
  if (!mesh || surface.color.a <= 0) return;
  if (painter_.view().Sees(TransformBounds(mesh->bounds(), localToWorld), surface.bent)) {
    painter_.Draw(mesh, localToWorld, surface);
  }
}

Matrix4 ScenePass::BuildShape(Renderer& renderer, Surface& surface) {
  shape_->Clear();
  if (const auto* sprite = renderer.As<SpriteRenderer>(); sprite && sprite->sprite) {
    const Vector2 size = sprite->size();
    const Vector2 flip{sprite->flipX ? 1.0f : 0.0f, sprite->flipY ? 1.0f : 0.0f};
    AddRectangle(*shape_, {-size.x / 2, -size.y / 2, size.x, size.y},
                 {flip.x, flip.y, 1 - 2 * flip.x, 1 - 2 * flip.y});
    surface.texture = sprite->sprite->texture;
    surface.color = surface.color * sprite->color;
    return renderer.transform().localToWorld();
  }
  if (const auto* text = renderer.As<TextMesh>()) {
    font_.AddText(*shape_, text->text, text->lineHeight / font_.lineHeight(), {}, 0.5f);
    surface.texture = font_.atlas();
    surface.color = surface.color * text->color;
    return renderer.transform().localToWorld();
  }
  if (const auto* system = renderer.As<ParticleSystem>()) {
    AddParticles(*shape_, *system, painter_.view());
    if (!surface.texture) surface.texture = dot_;
  }
  if (const auto* line = renderer.As<LineRenderer>()) AddLine(*shape_, *line, painter_.view());
  if (const auto* trail = renderer.As<TrailRenderer>()) AddTrail(*shape_, *trail, painter_.view());
  if (const auto* strip = renderer.As<StripRenderer>()) surface.decal = strip->flat;
  return {};
}

}  // namespace engine::window
