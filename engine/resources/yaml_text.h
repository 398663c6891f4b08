#pragma once

#include <yaml-cpp/yaml.h>

#include <string_view>

// For source files only: this header brings in the YAML library.
namespace engine {

// Parses a text of one document. Besides the library's own errors, throws YAML::Exception where the library
// would silently drop data: a repeated key, text after the document, a quote that is never closed.
YAML::Node LoadYaml(std::string_view text);

}  // namespace engine
