#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "content/templates/screens_overlays.h"
#include "content/templates/ui_art.h"
#include "content/templates/ui_widgets.h"
#include "engine/anim/skeletal.h"
#include "engine/render/particles.h"
#include "engine/resources/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/entities/spine.h"
#include "framework/entities/text.h"
#include "game/ui/screens/screen.h"

// What the interface's screen, popup and widget recipes share: one way to add each kind of piece.
namespace Velora::Content::UiKit {

// The words of every recipe, which takes them all with `using namespace UiKit;`.
using engine::GameObject;
using engine::Image;
using engine::Placement;
using engine::Vector2;
using Velora::Entities::Node;
using Velora::Entities::Text;
namespace anchor = engine::anchor;
using SpineNode = Packages::Spine::Entities::Spine;

// Shades that several recipes use beside the palette.
inline constexpr float kMargin = 48;                          // keeps buttons and text off the edges
inline constexpr Rgba kClear{1, 1, 1, 0};                     // a hit area that shows nothing
inline constexpr Rgba kDim{0.05f, 0.06f, 0.1f, 0.8f};         // what lies behind a popup
inline constexpr Rgba kBarGround{0.1f, 0.11f, 0.15f, 0.85f};  // under a progress bar
inline constexpr int kLabelFont = 52;                         // a button's label

std::string ScreenPath(std::string_view name);
std::string WidgetPath(std::string_view name);
std::string StorePath(std::string_view name);
std::string DailyPath(std::string_view name);

// Registers each recipe as `folder` + its name, in the order given.
void RegisterIn(std::string_view folder,
                std::initializer_list<std::pair<std::string_view, engine::Templates::Recipe>> recipes);

// A view filling the canvas; a screen also fades as a whole through its canvas group.
template <class T>
T& AddView(engine::GameObject& root, float showTime, float hideTime) {
  engine::StretchRect(root);
  auto& view = root.AddComponent<T>();
  view.showingAnimationTime = showTime;
  view.hidingAnimationTime = hideTime;
  if constexpr (std::is_base_of_v<Application::Screens::Screen, T>) {
    view.group = &root.AddComponent<engine::CanvasGroup>();
  }
  return view;
}

// Decor never takes the pointer from a button under it.
engine::Image& AddImage(engine::GameObject& parent, std::string_view name, const engine::Placement& placement,
                        std::shared_ptr<engine::Sprite> sprite, Rgba color,
                        engine::Image::Type type = engine::Image::Type::Sliced);
// The same on an existing object.
engine::Image& AddImage(engine::GameObject& object, std::shared_ptr<engine::Sprite> sprite, Rgba color,
                        engine::Image::Type type = engine::Image::Type::Sliced);
// An image that its entity shows, hides or tweens.
Velora::Entities::Node& AddNodeImage(engine::GameObject& parent, std::string_view name,
                                     const engine::Placement& placement,
                                     std::shared_ptr<engine::Sprite> sprite, Rgba color,
                                     engine::Image::Type type = engine::Image::Type::Sliced);
Velora::Entities::Node& AddStretchedImage(engine::GameObject& parent, std::string_view name,
                                          std::shared_ptr<engine::Sprite> sprite, Rgba color,
                                          const engine::Margins& margins = {});
// One of UiArt's icons at its own proportions.
engine::Image& AddIcon(engine::GameObject& parent, std::string_view icon, const engine::Placement& placement,
                       Rgba color = Rgba::White());
Velora::Entities::Node& AddNodeIcon(engine::GameObject& parent, std::string_view icon,
                                    const engine::Placement& placement, Rgba color = Rgba::White());
Velora::Entities::Node& AddNode(engine::GameObject& parent, std::string_view name,
                                const engine::Placement& placement);

// A single-layer white text, for the ones that fade, take a template or count; ShadowText is the look of the
// rest. `text` is also its template.
Velora::Entities::Text& AddLabel(engine::GameObject& object, std::string_view text, int fontSize,
                                 engine::UIText::Alignment alignment = engine::UIText::Alignment::Center);
Velora::Entities::Text& AddLabel(engine::GameObject& parent, std::string_view name,
                                 const engine::Placement& placement, std::string_view text, int fontSize,
                                 engine::UIText::Alignment alignment = engine::UIText::Alignment::Center);

struct SpineLook {
  Rgba color = Rgba::White();
  const char* starting = nullptr;  // plays from the start, looping
  bool fading = false;             // a canvas group, so that it fades as a whole
  // The animations that the widget starts, which the data must have: a missing one would fail only when it
  // plays, deep in a race.
  std::initializer_list<std::string_view> plays = {};
};

template <class T = SpineNode>
T& AddSpine(engine::GameObject& parent, std::string_view name, const engine::Placement& placement,
            std::string_view data, const SpineLook& look = {}) {
  auto skeleton = engine::SkeletonData::Load(data);
  skeleton->CheckAnimations(look.plays);
  if (look.starting) skeleton->CheckAnimations({look.starting});
  engine::GameObject& object = engine::AddRect(parent, name, placement);
  auto& graphic = object.AddComponent<engine::SkeletonGraphic>(std::move(skeleton));
  graphic.color = look.color;
  if (look.starting) {
    graphic.startingAnimation = look.starting;
    graphic.startingLoop = true;
  }
  if (look.fading) object.AddComponent<engine::CanvasGroup>();
  return object.AddComponent<T>();
}

// A pressable face of `color`, for a button whose caller adds what it shows.
template <class T = Application::Entities::ExtendedButton>
T& AddButton(engine::GameObject& parent, std::string_view name, const engine::Placement& placement,
             Rgba color) {
  auto& button = engine::AddRect(parent, name, placement).AddComponent<T>();
  DressButton(button, color);
  return button;
}

struct ButtonLook {
  bool video = false;   // the play mark before the label
  bool fading = false;  // a canvas group, so that the button fades with its label
};

// A pressable button of `color` with a label.
template <class T = Application::Entities::ExtendedButton>
T& AddButton(engine::GameObject& parent, std::string_view name, const engine::Placement& placement,
             Rgba color, std::string_view label, ButtonLook look = {}) {
  engine::GameObject& object = engine::AddRect(parent, name, placement);
  if (look.fading) object.AddComponent<engine::CanvasGroup>();
  auto& button = object.AddComponent<T>();
  DressButton(button, color);
  const float textShift = look.video ? 40 : 0;
  if (look.video)
    AddNodeIcon(object, "video", {.position = {-placement.size.x / 2 + 60, 0}, .size = {72, 72}});
  AddShadowText(object, "Label",
                {.position = {textShift, 0}, .size = {placement.size.x - 80 - textShift, 110}}, label,
                kLabelFont);
  return button;
}

// The band along the left edge in which a corner button slides: its slide ends at the margin.
engine::GameObject& AddCornerBand(engine::GameObject& root);

// A template nested under `parent`, where it placed itself.
template <class T>
T& Nest(std::string_view path, engine::GameObject& parent) {
  return engine::Templates::Nest(path, parent).RequireComponent<T>();
}
// The same, moved to `position`.
template <class T>
T& NestAt(std::string_view path, engine::GameObject& parent, engine::Vector2 position) {
  engine::GameObject& object = engine::Templates::Nest(path, parent);
  object.RequireComponent<engine::RectTransform>().SetAnchoredPosition(position);
  return object.RequireComponent<T>();
}
// A widget, moved to `placement`.
template <class T>
T& NestWidget(engine::GameObject& parent, std::string_view widget, const engine::Placement& placement) {
  engine::GameObject& object = engine::Templates::Nest(WidgetPath(widget), parent);
  engine::PlaceRect(object, placement);
  return object.RequireComponent<T>();
}

// A one-off burst of round particles on unscaled time, which its entity plays.
struct Burst {
  float duration = 0.5f;
  int count = 0;
  float radius = 0;
  engine::ParticleSystem::Range lifetime;
  engine::ParticleSystem::Range speed;
  engine::ParticleSystem::Range size;
  Rgba color = Rgba::White();
  float endScale = 1;
};

engine::ParticleSystem& AddBurst(engine::GameObject& parent, std::string_view name,
                                 const engine::Placement& placement, const Burst& burst);

}  // namespace Velora::Content::UiKit
