/*
 * Turns compiler type names into readable dotted ones.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string FullName(const std::type_info& type) {
  // The demangler allocates with malloc, hence std::free; when it fails, the raw name is used.
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string name = demangled ? demangled.get() : type.name();
  for (size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, 1, '.');
  return name;
}

std::string SimpleName(const std::type_info& type) {
  const std::string name = FullName(type);
  int depth = 0;  // the dots inside template arguments do not count
  for (size_t i = name.size(); i-- > 0;) {
    // Scanning backwards, '>' enters the arguments and '<' leaves them: "a.Box<b.Item>" gives
    // "Box<b.Item>".
    depth += (name[i] == '>') - (name[i] == '<');
    if (name[i] == '.' && depth == 0) return name.substr(i + 1);
  }
  return name;
}

}  // namespace engine
