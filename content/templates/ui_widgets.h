#pragma once

#include <string_view>

#include "engine/ui/rect_transform.h"
#include "game/ui/widgets/buttons.h"

namespace Velora::Application::Entities {
class MenuAlert;
class MenuButton;
}  // namespace Velora::Application::Entities

namespace Velora::Content {

inline constexpr std::string_view kWidgetsFolder = "Prefabs/UI/Widgets/";

// White text over a dark shadow copy, as on every button and panel.
Application::Entities::ShadowText& AddShadowText(engine::GameObject& parent, std::string_view name,
                                                 const engine::Placement& placement, std::string_view text,
                                                 int fontSize);

// The look of a pressable button on an existing object: a rounded face of `color` that is its target
// graphic, pressed at scale 0.9.
void DressButton(Velora::Entities::Button& button, Rgba color);

// The look of a strip button of `size` on its existing object: hit area, shadow, face, strick and the
// breathing highlight, in the active colours.
void DressStripButton(Application::Entities::StripButton& button, Vector2 size);

// The look of a menu button on its existing object: its face, highlight, `icon` over `title` and the footer's
// ground, which it answers for the caller to add the footer's text to.
engine::GameObject& DressMenuButton(Application::Entities::MenuButton& button, std::string_view icon,
                                    std::string_view title);
// The hidden alert badge in a menu button's top right corner.
Application::Entities::MenuAlert& AddMenuAlert(engine::GameObject& button);

// "Prefabs/UI/Widgets/<Name>": the buttons, toggles, menu buttons and small widgets; also the texture
// "Textures/share".
void RegisterUiWidgets();

}  // namespace Velora::Content
