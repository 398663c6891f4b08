#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// With its namespaces, joined by dots: "Velora.Managers.PoolsManager".
std::string FullName(const std::type_info& type);
// The innermost name: "PoolsManager".
std::string SimpleName(const std::type_info& type);

}  // namespace engine
