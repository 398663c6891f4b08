/*
 * Keeps one table from class name to method name to function, which Define fills and Invoke
 * searches, so handles of equal name share their methods.
 */
#include "engine/platform/native_class.h"

#include <map>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// std::less<> lets find take a string_view without building a string.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

// Built on first use, so Define also works during static initialisation.
ByName<ByName<NativeClass::Method>>& Classes() {
  static ByName<ByName<NativeClass::Method>> classes;
  return classes;
}

}  // namespace

void NativeClass::Define(std::string_view method, Method body) const {
  Classes()[std::string(name_)][std::string(method)] = std::move(body);
}

NativeClass::Result NativeClass::Invoke(std::string_view method, Arguments arguments) const {
  if (const auto methods = Classes().find(name_); methods != Classes().end()) {
    if (const auto found = methods->second.find(method); found != methods->second.end()) {
      return found->second(arguments);
    }
  }
  throw std::runtime_error("No native method " + std::string(name_) + "." + std::string(method));
}

}  // namespace engine
