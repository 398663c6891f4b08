#pragma once

#include <string>
#include <string_view>

#include "content/templates/ui_widgets.h"
#include "engine/resources/templates.h"
#include "engine/ui/canvas.h"
#include "framework/states/global_state_machine.h"
#include "framework/states/ui_state_machine.h"
#include "tests/game/progression/garage_fixture.h"

namespace Velora::Application::Entities {

// A clone of "Prefabs/UI/Widgets/<name>" on `canvas`, as a screen would place it, after its first frame.
template <class T>
T& PlaceWidget(engine::Harness& harness, engine::GameObject& canvas, std::string_view name) {
  const std::string path = std::string(Content::kWidgetsFolder) + std::string(name);
  T* reference = engine::Templates::Load<T>(path);
  if (!reference) throw std::runtime_error("No widget at " + path);
  T& widget = engine::Templates::Instantiate(*reference);
  widget.transform().SetParent(&canvas.transform(), false);
  harness.Step();
  return widget;
}

// The settings are loaded and the boot goes no further (GarageTest), with bare state machines for
// Node::Subscribe, and there is a canvas on which the widgets' templates are placed as a screen would place
// them.
class WidgetTest : public Managers::GarageTest {
 protected:
  // A clone of "Prefabs/UI/Widgets/<name>" on the canvas, after its first frame.
  template <class T>
  T& Place(std::string_view name) {
    return PlaceWidget<T>(harness, canvas, name);
  }

  // Pixels from the centre of the display; each of these takes a frame.
  static engine::Vector2 At(float x, float y = 0) { return {540 + x, 960 + y}; }
  void Press(float x, float y = 0) {
    harness.PointerDown(At(x, y));
    harness.Step();
  }
  void MoveTo(float x, float y = 0) {
    harness.PointerMove(At(x, y));
    harness.Step();
  }
  void Release() {
    harness.PointerUp();
    harness.Step();
  }

  struct GlobalMachine : Velora::BaseGlobalStateMachine {};
  std::unique_ptr<GlobalMachine> globalMachine = Velora::StateMachineCore::Create<GlobalMachine>();
  std::unique_ptr<Velora::BaseUIStateMachine> uiMachine =
      Velora::StateMachineCore::Create<Velora::BaseUIStateMachine>();
  engine::GameObject& canvas =
      engine::GameObject::Create("Canvas").AddComponent<engine::Canvas>().gameObject();
};

}  // namespace Velora::Application::Entities
