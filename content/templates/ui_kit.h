#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "content/templates/screens_overlays.h"
#include "content/templates/ui_widgets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/screens/screen.h"

// What the interface's screen and popup recipes share.
namespace Velora::Content::UiKit {

inline std::string ScreenPath(std::string_view name) {
  return std::string(kScreensFolder) + std::string(name);
}
inline std::string WidgetPath(std::string_view name) {
  return std::string(kWidgetsFolder) + std::string(name);
}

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
inline engine::Image& AddImage(engine::GameObject& parent, std::string_view name,
                               const engine::Placement& placement, std::shared_ptr<engine::Sprite> sprite,
                               Rgba color, engine::Image::Type type = engine::Image::Type::Sliced) {
  auto& image = engine::AddRect(parent, name, placement).AddComponent<engine::Image>();
  image.sprite = std::move(sprite);
  image.type = type;
  image.color = color;
  image.raycastTarget = false;
  return image;
}

}  // namespace Velora::Content::UiKit
