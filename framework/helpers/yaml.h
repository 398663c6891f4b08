#pragma once

#include <string>
#include <string_view>

#include "framework/helpers/deserializer.h"

namespace Velora {

// Records to and from YAML. Failures are Records::Error. Ask for a std::optional<T> to tell an empty
// document from an empty record.
class Yaml : public Records::Deserializer<Yaml> {
 public:
  struct Serializer {
    int indent = 2;
    bool flowStyle = false;  // {a: 1, b: [2, 3]}
  };

  template <class T>
  static std::string Serialize(const T& data) {
    return Serialize(Serializer{}, data);
  }
  template <class T>
  static std::string Serialize(const Serializer& serializer, const T& data) {
    return Emit(serializer, Records::Write(data));
  }

  static Records::Document Parse(std::string_view data, std::string source = "YAML text");

 private:
  static std::string Emit(const Serializer& serializer, const Records::Value& value);
};

}  // namespace Velora
