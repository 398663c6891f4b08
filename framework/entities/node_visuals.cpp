/*
 * Changes how an entity looks, through the camera, renderer, UI and trail components found on its
 * object at the time of the call. Where a sprite renderer and a UI component can both serve, the
 * setters update whichever is present, while size reads take the sprite first. The string forms
 * look up the resource and pass it on to the form that takes a pointer.
 */
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/entities/node.h"
#include "framework/managers/materials_manager.h"

namespace Velora::Entities {

using engine::Image;
using engine::MeshRenderer;
using engine::RectTransform;
using engine::SpriteRenderer;
using engine::TrailRenderer;

namespace {

constexpr std::string_view kPlaceholderSprite = "white-square";
constexpr std::string_view kMainTexture = "_BaseMap";

Vector2 FlatSize(const engine::GameObject& object) {
  if (const auto* renderer = object.GetComponent<SpriteRenderer>()) {
    // Measures the sprite itself, before the object's scale, which GetWidthScaled and
    // GetHeightScaled multiply in. A sprite renderer is expected to hold a sprite by now.
    const Vector3 size = engine::NotNull(renderer->sprite.get(), "The sprite to measure").bounds().size;
    return {size.x, size.y};
  }
  if (const auto* rect = object.GetComponent<RectTransform>())
    return {rect->rect().width, rect->rect().height};
  return {};
}

}  // namespace

void Node::SetField(float value) { gameObject().RequireComponent<engine::Camera>().fieldOfView = value; }
float Node::GetField() const { return gameObject().RequireComponent<engine::Camera>().fieldOfView; }

void Node::SetRenderTexture(std::shared_ptr<engine::RenderTexture> texture) {
  gameObject().RequireComponent<engine::Camera>().targetTexture = std::move(texture);
}

void Node::SetMaterial(std::string_view name) {
  SetMaterial(Managers::MaterialsManager::GetMaterialByName(name));
}

void Node::SetMaterial(const std::shared_ptr<engine::Material>& material) {
  // Null goes through to both components, unlike in SetSprite, which ignores it.
  if (auto* renderer = gameObject().GetComponent<SpriteRenderer>()) renderer->SetSharedMaterial(material);
  if (auto* image = gameObject().GetComponent<Image>()) image->material = material;
}

void Node::SetSprite(std::string_view path) { SetSprite(engine::Resources::Load<engine::Sprite>(path)); }

void Node::SetSprite(const std::shared_ptr<engine::Sprite>& sprite) {
  // Compares the sprite's own name, not the path it was loaded from. Returning here keeps the
  // current sprite and image size.
  if (!sprite || sprite->name == kPlaceholderSprite) return;
  if (auto* renderer = gameObject().GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
  if (auto* image = gameObject().GetComponent<Image>()) {
    image->overrideSprite = sprite;
    // Must follow the assignment above, because the native size is taken from the sprite now in
    // place. Other image types keep their rectangle.
    if (image->type == Image::Type::Simple) image->SetNativeSize();
  }
}

void Node::SetTexture(std::string_view path) { SetTexture(engine::Resources::Load<engine::Texture>(path)); }

void Node::SetTexture(const std::shared_ptr<engine::Texture>& texture) {
  // Held as the base type so that both kinds share the write below. With both on the object, just
  // the mesh renderer changes.
  engine::Renderer* renderer = gameObject().GetComponent<MeshRenderer>();
  if (!renderer) renderer = gameObject().GetComponent<engine::SkinnedMeshRenderer>();
  if (renderer) renderer->material()->SetTexture(kMainTexture, texture);
}

void Node::EnableShadow() { gameObject().RequireComponent<MeshRenderer>().castShadows = true; }
void Node::DisableShadow() { gameObject().RequireComponent<MeshRenderer>().castShadows = false; }
// Switches the renderer, not the object, so unlike Deactivate it leaves the node active.
void Node::SetVisible(bool visible) { gameObject().RequireComponent<MeshRenderer>().SetEnabled(visible); }
Vector3 Node::GetSize() const { return gameObject().RequireComponent<MeshRenderer>().bounds().size; }

float Node::GetWidth() const { return FlatSize(gameObject()).x; }
float Node::GetHeight() const { return FlatSize(gameObject()).y; }

void Node::SetSize(float width, float height) {
  // The two calls each keep the other axis: from 2 by 3, SetSize(5, 7) goes through 5 by 3 to 5 by
  // 7.
  SetWidth(width);
  SetHeight(height);
}

void Node::SetWidth(float width) {
  // The height is read back and passed along, because the setters take both axes together.
  if (auto* renderer = gameObject().GetComponent<SpriteRenderer>())
    renderer->SetSize({width, renderer->size().y});
  if (auto* rect = gameObject().GetComponent<RectTransform>())
    rect->SetSizeDelta({width, rect->sizeDelta().y});
}

void Node::SetHeight(float height) {
  if (auto* renderer = gameObject().GetComponent<SpriteRenderer>())
    renderer->SetSize({renderer->size().x, height});
  if (auto* rect = gameObject().GetComponent<RectTransform>())
    rect->SetSizeDelta({rect->sizeDelta().x, height});
}

void Node::EnableTrail(bool clear) {
  if (auto* trail = gameObject().GetComponent<TrailRenderer>()) trail->SetEnabled(true);
  // Dropping the old points keeps a moved or reused entity from drawing a streak from where its
  // trail last ended.
  if (clear) ClearTrail();
}

void Node::DisableTrail() {
  // Does not clear the points itself; EnableTrail(true) does that at the next start.
  if (auto* trail = gameObject().GetComponent<TrailRenderer>()) trail->SetEnabled(false);
}

void Node::ClearTrail() {
  if (auto* trail = gameObject().GetComponent<TrailRenderer>()) trail->Clear();
}

}  // namespace Velora::Entities
