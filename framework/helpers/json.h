#pragma once

#include <string>
#include <string_view>

#include "framework/helpers/deserializer.h"

namespace Velora {

// Records to and from JSON. Failures are Records::Error.
class Json : public Records::Deserializer<Json> {
 public:
  // One line, with the fields in their table's order.
  template <class T>
  static std::string Serialize(const T& data) {
    return Emit(Records::Write(data));
  }

  static Records::Document Parse(std::string_view data, std::string source = "JSON text");

 private:
  static std::string Emit(const Records::Value& value);
};

}  // namespace Velora
