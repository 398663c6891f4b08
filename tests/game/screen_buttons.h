#pragma once

#include <string>
#include <string_view>

#include "engine/testing/harness.h"

namespace engine {
class GameObject;
}

namespace test {

// Presses the real buttons of the game's views through the event system, where a finger would touch them.
// The views are the children of the main canvas, named like their templates ("Complete", "Missions").

// The names of the views shown now, back to front, joined with spaces: for assertions and messages.
std::string ShownViews();
// Whether the view of that name is shown now.
bool IsViewShown(std::string_view view);

// The object that takes a press at that point of the display, as the event system finds it, or null.
const engine::GameObject* PressTargetAt(engine::Vector2 point);

// Whether a press at that point reaches the race's control surface, as one that starts a race must.
bool IsControlSurfaceAt(engine::Vector2 point);
// The gesture that the tutorial's hint shows now: "Release", "Drag", "Press", or empty.
std::string TutorialHintShown();

// The button named `button` (as below) on the view `view` when that view is shown, or null.
const engine::GameObject* FindButton(std::string_view view, std::string_view button);
// Where a point of the object's rect, in its own units, lies on the display.
engine::Vector2 OnDisplay(const engine::GameObject& object, engine::Vector2 local);
// The middle of the object's area on the display, where a finger presses it.
engine::Vector2 MiddleOf(const engine::GameObject& button);
// Why that button, found by other means (one of a row of buttons of one name, a cell of a grid), cannot be
// pressed now: switched off, locked, or covered. Empty when it can be pressed.
std::string WhyNotPressable(const engine::GameObject& button);

// Why the button named `button` (a path below the view, "/"-separated) on the view `view` cannot be pressed
// now: the view is not shown, there is no such button, it is switched off, locked, or covered by another
// target. Empty when it can be pressed.
std::string WhyNotPressable(std::string_view view, std::string_view button);

// Waits up to `seconds` for the button to become pressable, then presses and releases it at the middle of its
// area: down, a frame, up, a frame. Throws, naming the reason, when it does not become pressable.
void PressButton(engine::Harness& harness, std::string_view view, std::string_view button, float seconds = 5);
// The same on the topmost view shown now that has a switched-on button of that name.
void PressButton(engine::Harness& harness, std::string_view button, float seconds = 5);

}  // namespace test
