/*
 * Checks that Text fills numbered placeholders from a kept template, and that it reads and writes
 * the text components beside it on the same object.
 */
#include "framework/entities/text.h"

#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/support.h"

namespace Velora::Entities {
namespace {

TEST(Text, FillsThePlaceholdersThatHaveAValueAndKeepsTheTemplate) {
  engine::GameObject& object = engine::GameObject::Create("text");
  object.AddComponent<engine::UIText>();
  Text& text = object.AddComponent<Text>();
  text.SetText("PLACE {0} OF {1}, {0} {2} {10}");

  // A value is not searched for placeholders again, so the {0} inside it stays; an empty value
  // still counts as a value.
  text.SetData({"A{0}", ""});
  EXPECT_EQ(text.GetText(), "PLACE A{0} OF , A{0} {2} {10}");
  EXPECT_EQ(test::CountAllocations([&] { text.SetData({-3, 12}); }), 0);
  EXPECT_EQ(text.GetText(), "PLACE -3 OF 12, -3 {2} {10}");
}

TEST(Text, WritesEveryKindPresentAndReadsTheUITextFirst) {
  engine::GameObject& object = engine::GameObject::Create("text");
  Text& text = object.AddComponent<Text>();
  // There is no component to hold the text yet, so the value is dropped.
  text.SetValue("lost");
  EXPECT_EQ(text.GetValue(), "");

  auto& mesh = object.AddComponent<engine::TextMesh>();
  mesh.text = "mesh";
  EXPECT_EQ(text.GetValue(), "mesh");

  object.AddComponent<engine::UIText>().text = "ui";
  EXPECT_EQ(text.GetValue(), "ui");
  text.SetValue("both");
  EXPECT_EQ(text.GetValue(), "both");
  EXPECT_EQ(mesh.text, "both");
}

}  // namespace
}  // namespace Velora::Entities
