/*
 * Turns the active renderers that a camera sees into calls to the painter. Collect splits them
 * into opaque and blended lists; the opaque ones are drawn first, then the sky, then the blended
 * ones. Cameras with a target texture and overlays go through DrawWorld, while the display's
 * camera goes through DrawDisplayed, which may take unchanged opaque surfaces from the picture in
 * still_. Renderers without a mesh get their triangles from BuildShape. The painter's view must be
 * set before drawing, because culling and shape building read it.
 */
#include "engine/backend/window/scene_pass.h"

#include <algorithm>

#include "engine/backend/window/shapes.h"
#include "engine/core/digest.h"
#include "engine/core/input.h"
#include "engine/render/light.h"
#include "engine/ui/canvas.h"

namespace engine::window {
namespace {

using Blend = Material::Blend;

std::shared_ptr<Texture> PaintDot() {
  constexpr int kSize = 32;
  return Texture::Paint(kSize, kSize, [](Vector2 uv) {
    // Alpha fades with the distance from the middle: InverseLerp gives 1 at 0.3, a half at 0.4 and
    // 0 at 0.5, so the dot ends at the texture's edge.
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
  const Material* skybox = camera.clear == Camera::Clear::Skybox ? RenderSettings::skybox.get() : nullptr;
  bool offscreen = false;
  if (camera.targetTexture) {
    painter_.SetTarget(camera.targetTexture);
    painter_.ClearColor(camera.backgroundColor);
    DrawWorld(camera, skybox);
  } else {
    offscreen = DrawDisplayed(camera, skybox);
  }
  // Overlays go into the target that is still bound. DrawWorld clears only the depth, so each lies
  // over what was drawn before it.
  for (const Handle<Camera>& overlay : camera.overlayStack) {
    if (overlay && overlay->isActiveAndEnabled()) DrawWorld(*overlay.get(), nullptr);
  }
  if (offscreen) {
    // Not before the overlays are in, since they too are drawn into the offscreen frame. The flip
    // ends here so that later drawing is upright.
    still_.Present();
    painter_.SetUpsideDown(false);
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
    DrawSky(sky_.Finish(), view);
  }
  DrawItems(blended_);
}

bool ScenePass::DrawDisplayed(const Camera& camera, const Material* skybox) {
  using Plan = StillWorld::Plan;
  const Rgba background = camera.backgroundColor.WithAlpha(1);
  const View view = View::Of(camera);
  Collect(camera, view);
  Sort(opaque_);
  painter_.SetView(view);
  const std::shared_ptr<Mesh>* sky = nullptr;
  if (skybox) {
    AddSky(sky_.Begin(), *skybox, camera);
    sky = &sky_.Finish();
  }

  Digest scene;
  painter_.AddViewTo(scene);
  // What changes the whole picture goes into this digest; the display's size is here because the
  // kept picture has that size. A new value makes Holds answer false, and the frame is drawn
  // directly.
  scene.Add(background).Add(Display::width()).Add(Display::height());
  if (sky) scene.Add(sky->get()).Add((*sky)->revision());
  stillSurfaces_.clear();
  Plan plan = Plan::Direct;
  if (still_.Holds(scene.value())) {
    for (const Item& item : opaque_) {
      stillSurfaces_.push_back(
          {.renderer = item.renderer->id(), .digest = still_.keeps() ? DigestOf(item) : 0});
    }
    plan = still_.Decide(stillSurfaces_);
  } else {
    stillSurfaces_.resize(opaque_.size());
  }

  // Offscreen, upside down as the display keeps its rows, so that the pixels on the edges of triangles mostly
  // go to the same triangles as on the display.
  painter_.SetUpsideDown(plan != Plan::Direct);
  if (plan == Plan::Reuse) {
    // The kept picture brings its own background, sky and depth, so nothing is cleared and the sky
    // is not drawn again.
    still_.Restore();
  } else {
    if (plan == Plan::Direct) {
      painter_.SetTarget(nullptr);
    } else {
      still_.BindFrame();
      if (plan == Plan::Build) painter_.ClearRanks();
    }
    painter_.ClearColor(background);
    painter_.ClearDepth();
  }
  // Out of their order, the kept surfaces rank 2, 4, 6 ... and the others one more than the last kept one
  // before them, which settles ties of depth between the two as the order would.
  const auto draw = [&](bool kept) {
    int keptBefore = 0;
    for (size_t i = 0; i < opaque_.size(); ++i) {
      // The count takes in the current surface. For a kept, a moving and a kept surface in this
      // order the ranks are 2 * 1 + 0 = 2, 2 * 1 + 1 = 3 and 2 * 2 + 0 = 4.
      keptBefore += stillSurfaces_[i].kept;
      if (stillSurfaces_[i].kept != kept) continue;
      if (plan == Plan::Build || plan == Plan::Reuse)
        painter_.Rank(kept ? Painter::Ranking::Write : Painter::Ranking::Settle, 2 * keptBefore + !kept);
      // The surface can be moved out because an item is either kept or not, so the two passes
      // never draw the same one twice.
      DrawRenderer(*opaque_[i].renderer, std::move(opaque_[i].surface));
    }
  };
  // The kept picture holds the sky too, last in the order: it lies on the far plane.
  if (plan == Plan::Build) {
    draw(true);
    painter_.Rank(Painter::Ranking::Write, StillWorld::kSkyRank);
    if (sky) DrawSky(*sky, view);
    // Taken before the other surfaces are drawn, or they would stay in the picture after they have
    // moved.
    still_.Keep();
  }
  draw(false);
  painter_.Rank(Painter::Ranking::Off);
  // After the opaque surfaces, so that only the pixels they left are shaded.
  if ((plan == Plan::Direct || plan == Plan::Offscreen) && sky) DrawSky(*sky, view);
  opaque_.clear();
  DrawItems(blended_);
  return plan != Plan::Direct;
}

void ScenePass::DrawSky(const std::shared_ptr<Mesh>& sky, const View& view) {
  // The sky's vertices are already in clip space, so it needs the default view. The camera's view
  // is put back for what follows.
  painter_.SetView({});
  painter_.Draw(sky, {}, {.blend = Blend::Opaque});
  painter_.SetView(view);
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
    // NaN compares false with everything, which would break the order that sorting needs.
    if (std::isnan(distance)) continue;
    // Shapes without a mesh go to the blended list even when their material is opaque, since
    // DrawRenderer blends them. This also means that DigestOf only has to cover meshes.
    if (surface.blend == Blend::Opaque && renderer->As<MeshHolder>()) {
      opaque_.push_back({renderer, std::move(surface), distance});
    } else {
      // Negated, so that one ascending sort serves both lists: squared distances 4 and 100 become
      // -4 and -100, and the farther one goes first.
      blended_.push_back({renderer, std::move(surface), -distance});
    }
  }
}

void ScenePass::Sort(std::vector<Item>& items) {
  // Ties go by slot, because this sort is not stable and equal distances could otherwise come out
  // in another order.
  std::ranges::sort(items, {},
                    [](const Item& item) { return std::pair(item.order, item.renderer->id().slot); });
}

void ScenePass::DrawItems(std::vector<Item>& items) {
  Sort(items);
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

namespace {

void AddTexture(Digest& digest, const std::shared_ptr<Texture>& texture) {
  digest.Add(texture.get());
  if (!texture) return;
  digest.Add(texture->revision()).Add(texture->smooth).Add(texture->repeat);
  // A camera draws into it without editing it.
  if (const auto* target = dynamic_cast<const RenderTexture*>(texture.get()))
    digest.Add(target->renderCount());
}

void AddMesh(Digest& digest, const std::shared_ptr<Mesh>& mesh, const Matrix4& localToWorld) {
  digest.Add(mesh.get()).Add(mesh ? mesh->revision() : 0).Add(localToWorld);
}

}  // namespace

// All that drawing an opaque item takes; `Surface` has gaps between its fields, so it goes field by field.
uint64_t ScenePass::DigestOf(const Item& item) {
  Digest digest;
  const Surface& surface = item.surface;
  digest.Add(surface.color).Add(surface.finalColor).Add(surface.blend);
  digest.Add(surface.lit).Add(surface.fogged).Add(surface.bent).Add(surface.doubleSided);
  digest.Add(surface.depthTested).Add(surface.decal).Add(surface.flat).Add(surface.unmipped);
  AddTexture(digest, surface.texture);
  for (const std::shared_ptr<Texture>& masked : surface.maskedTextures) AddTexture(digest, masked);
  Renderer& renderer = *item.renderer;
  if (const auto* holder = renderer.As<MeshHolder>()) {
    AddMesh(digest, holder->mesh, renderer.transform().localToWorld());
    if (const auto* skinned = renderer.As<SkinnedMeshRenderer>()) {
      for (const SkinnedMeshRenderer::Part& part : skinned->parts) {
        // A part without a bone is not drawn. It enters as a null mesh, so gaining or losing the
        // bone changes the digest.
        AddMesh(digest, part.bone ? part.mesh : nullptr, part.bone ? part.bone->localToWorld() : Matrix4{});
      }
    }
  }
  return digest.value();
}

Matrix4 ScenePass::BuildShape(Renderer& renderer, Surface& surface) {
  // One mesh serves all shapes, so it must be drawn before the next call here empties it.
  shape_->Clear();
  if (const auto* sprite = renderer.As<SpriteRenderer>(); sprite && sprite->sprite) {
    const Vector2 size = sprite->size();
    // A flipped axis runs through the texture backwards: with flipX, u starts at 1 and its width
    // is 1 - 2 = -1, so it ends at 0.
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
  // Particles, lines and trails are built in world space, so their pose is the identity. A sprite
  // renderer without a sprite also ends here, with an empty mesh.
  return {};
}

}  // namespace engine::window
