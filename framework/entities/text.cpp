/*
 * Shows text through a UI text, a text mesh or both, and fills numbered placeholders. SetText
 * replaces the template, while SetData fills a copy, so the same template serves the next values.
 */
#include "framework/entities/text.h"

#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace Velora::Entities {

void Text::SetValue(std::string_view value) {
  if (auto* text = gameObject().GetComponent<engine::UIText>()) text->text = value;
  if (auto* mesh = gameObject().GetComponent<engine::TextMesh>()) mesh->text = value;
}

const std::string& Text::GetValue() const {
  // Static, so the returned reference stays valid when there is no component.
  static const std::string none;
  if (auto* text = gameObject().GetComponent<engine::UIText>()) return text->text;
  if (auto* mesh = gameObject().GetComponent<engine::TextMesh>()) return mesh->text;
  return none;
}

void Text::SetText(std::string_view text) {
  parameter = text;
  SetValue(parameter);
}

void Text::SetData(std::initializer_list<int> values) {
  filled = parameter;
  int index = 0;
  for (int value : values) Fill(index++, std::to_string(value));
  SetValue(filled);
}

void Text::SetData(std::initializer_list<std::string_view> values) {
  filled = parameter;
  int index = 0;
  for (std::string_view value : values) Fill(index++, value);
  SetValue(filled);
}

void Text::Fill(int index, std::string_view value) {
  std::string placeholder(1, '{');
  placeholder.append(std::to_string(index)).push_back('}');
  // Searching resumes after the inserted value, so a value containing its own placeholder cannot
  // loop forever. In "LEVEL {0}" the value 12 goes in at 6 and the search continues from 8.
  for (size_t at = 0; (at = filled.find(placeholder, at)) != std::string::npos; at += value.size()) {
    filled.replace(at, placeholder.size(), value);
  }
}

}  // namespace Velora::Entities
