#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "framework/entities/node.h"

namespace Velora::Entities {

// The UI text or text mesh of its object, with a template of numbered placeholders: "LEVEL {0}".
class Text : public Node {
 public:
  std::string parameter;  // the template

  // What is shown; the template is left alone.
  virtual void SetValue(std::string_view value);
  virtual const std::string& GetValue() const;
  // Shows the text and makes it the template.
  virtual void SetText(std::string_view text);
  virtual const std::string& GetText() const { return GetValue(); }

  // Shows the template with its placeholders filled, SetData({level}); those without a value stay.
  void SetData(std::initializer_list<int> values);
  void SetData(std::initializer_list<std::string_view> values);

 private:
  void Fill(int index, std::string_view value);

  std::string filled;  // kept for its storage: counters call SetData every frame
};

}  // namespace Velora::Entities
