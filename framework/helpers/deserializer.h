#pragma once

#include <string_view>

#include "framework/helpers/record.h"

namespace Velora::Records {

// The reading half of a text format, which supplies `Document Parse(text, source name)`.
template <class Format>
class Deserializer {
 public:
  Deserializer() = delete;

  template <class T>
  static T Deserialize(std::string_view data) {
    return ReadAs<T>(Format::Parse(data));
  }

  // `filePath` is the path of a text resource.
  template <class T>
  static T DeserializeFile(std::string_view filePath) {
    const auto text = RequireText(filePath);
    return ReadAs<T>(Format::Parse(text->text, SourceName(*text, filePath)));
  }
};

}  // namespace Velora::Records
