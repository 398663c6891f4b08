/*
 * Supplies the small builders that the interface's recipes share: template paths, registration,
 * and one-call images, icons, labels and particle bursts. The overloads that take a parent add a
 * child rect and pass it on to the one that takes an object, so the defaults for images and labels
 * are each set in one place. What comes back is the component or a Node on the same object, ready
 * to be stored in a screen's field.
 */
#include "content/templates/ui_kit.h"

#include "content/templates/ui_daily.h"
#include "content/templates/ui_store.h"

namespace Velora::Content::UiKit {

using engine::Sprite;

namespace {

// The parts are joined as they are, so a folder must end with its slash: "Prefabs/UI/Daily/" and
// "DailyScroll" give "Prefabs/UI/Daily/DailyScroll".
std::string InFolder(std::string_view folder, std::string_view name) {
  return std::string(folder) + std::string(name);
}

}  // namespace

std::string ScreenPath(std::string_view name) { return InFolder(kScreensFolder, name); }
std::string WidgetPath(std::string_view name) { return InFolder(kWidgetsFolder, name); }
std::string StorePath(std::string_view name) { return InFolder(kStoreFolder, name); }
std::string DailyPath(std::string_view name) { return InFolder(kDailyFolder, name); }

void RegisterIn(std::string_view folder,
                std::initializer_list<std::pair<std::string_view, engine::Templates::Recipe>> recipes) {
  // InFolder builds a new string for each path, so the views in the list need to live only as long
  // as this call.
  for (const auto& [name, recipe] : recipes) engine::Templates::Register(InFolder(folder, name), recipe);
}

Image& AddImage(GameObject& parent, std::string_view name, const Placement& placement,
                std::shared_ptr<Sprite> sprite, Rgba color, Image::Type type) {
  return AddImage(engine::AddRect(parent, name, placement), std::move(sprite), color, type);
}

Image& AddImage(GameObject& object, std::shared_ptr<Sprite> sprite, Rgba color, Image::Type type) {
  auto& image = object.AddComponent<Image>();
  image.sprite = std::move(sprite);
  image.type = type;
  image.color = color;
  // Images ignore the pointer by default. A widget that wants touches must set the flag again
  // afterwards or add its own Image.
  image.raycastTarget = false;
  return image;
}

Node& AddNodeImage(GameObject& parent, std::string_view name, const Placement& placement,
                   std::shared_ptr<Sprite> sprite, Rgba color, Image::Type type) {
  return AddImage(parent, name, placement, std::move(sprite), color, type).gameObject().AddComponent<Node>();
}

Node& AddStretchedImage(GameObject& parent, std::string_view name, std::shared_ptr<Sprite> sprite, Rgba color,
                        const engine::Margins& margins) {
  GameObject& object = engine::AddStretched(parent, name, margins);
  AddImage(object, std::move(sprite), color);
  return object.AddComponent<Node>();
}

Image& AddIcon(GameObject& parent, std::string_view icon, const Placement& placement, Rgba color) {
  // The icon's name is also the child's name. Icon throws on an unknown name, and as it runs
  // before AddImage is entered, no half-made child is left behind.
  return AddImage(parent, icon, placement, UiArt::Icon(icon), color, Image::Type::Simple);
}

Node& AddNodeIcon(GameObject& parent, std::string_view icon, const Placement& placement, Rgba color) {
  return AddIcon(parent, icon, placement, color).gameObject().AddComponent<Node>();
}

Node& AddNode(GameObject& parent, std::string_view name, const Placement& placement) {
  return engine::AddRect(parent, name, placement).AddComponent<Node>();
}

Text& AddLabel(GameObject& object, std::string_view text, int fontSize, engine::UIText::Alignment alignment) {
  auto& label = object.AddComponent<engine::UIText>();
  // The look is set on the UIText, while the words go in through the Text entity, which callers
  // keep and rewrite.
  label.fontSize = fontSize;
  label.alignment = alignment;
  label.color = UiArt::kText;
  label.raycastTarget = false;
  // Sixteen is a reserve and not a limit; longer text makes the string grow.
  label.text.reserve(16);  // counters rewrite it every frame while they count
  auto& entity = object.AddComponent<Text>();
  entity.SetText(text);
  return entity;
}

Text& AddLabel(GameObject& parent, std::string_view name, const Placement& placement, std::string_view text,
               int fontSize, engine::UIText::Alignment alignment) {
  return AddLabel(engine::AddRect(parent, name, placement), text, fontSize, alignment);
}

GameObject& AddCornerBand(GameObject& root) {
  // The band's left edge is moved so that a left-anchored child at x = positionFinish lies kMargin
  // from the root's edge, whatever positionFinish is: (kMargin - positionFinish) + positionFinish
  // = kMargin.
  return engine::AddStretched(root, "Corner",
                              {.left = kMargin - Application::Entities::ButtonCorner::positionFinish});
}

engine::ParticleSystem& AddBurst(GameObject& parent, std::string_view name, const Placement& placement,
                                 const Burst& burst) {
  auto& particles = engine::AddRect(parent, name, placement).AddComponent<engine::ParticleSystem>();
  particles.loop = false;
  particles.duration = burst.duration;
  // Unscaled time lets the burst play on while the game's time is slowed or stopped.
  particles.unscaledTime = true;
  // With no steady rate and no loop, the particles come only from the burst: a count of 40 gives
  // 40 of them, once per play.
  particles.emission.rateOverTime = 0;
  particles.emission.burst = burst.count;
  particles.shape.type = engine::ParticleSystem::ShapeType::Circle;
  particles.shape.radius = burst.radius;
  particles.lifetime = burst.lifetime;
  particles.speed = burst.speed;
  particles.size = burst.size;
  particles.color = burst.color;
  particles.endScale = burst.endScale;
  return particles;
}

}  // namespace Velora::Content::UiKit
