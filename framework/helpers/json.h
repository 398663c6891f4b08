#pragma once

#include <string>
#include <string_view>

#include "framework/helpers/record.h"

namespace Velora {

// Records to and from JSON. Failures are Records::Error.
class Json {
 public:
  Json() = delete;

  // One line, with the fields in their table's order.
  template <class T>
  static std::string Serialize(const T& data) {
    return Emit(Records::Write(data));
  }

  template <class T>
  static T Deserialize(std::string_view data) {
    return Records::ReadAs<T>(Parse(data));
  }
  template <class T>
  static T DeserializeFile(std::string_view filePath) {
    return Records::ReadAs<T>(ParseFile(filePath));
  }

  static Records::Document Parse(std::string_view data, std::string source = "JSON text");
  static Records::Document ParseFile(std::string_view filePath);

 private:
  static std::string Emit(const Records::Value& value);
};

}  // namespace Velora
