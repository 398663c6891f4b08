/*
 * Composes the fixed texts of the framework's exceptions; the dependency classes share one builder
 * and differ only in the ids they pass.
 */
#include "framework/core/exceptions.h"

namespace Velora::Exceptions {
namespace {

std::string DependencyMessage(const std::vector<std::string>& dependencies) {
  std::string message = "This method is not supported.\nConsider to add one of the following dependencies:\n";
  // The header already ends its own line, so the first id follows a blank line; an empty list
  // leaves the header alone.
  for (const std::string& dependency : dependencies) message += "\n" + dependency;
  return message;
}

}  // namespace

TooEarlyAccessException::TooEarlyAccessException()
    : Exception("Access this data are too early, please read the guidelines or try to access it later") {}

NotSupportedDependency::NotSupportedDependency(const std::vector<std::string>& dependencies)
    : Exception(DependencyMessage(dependencies)) {}

NotSupportedNativeDependency::NotSupportedNativeDependency()
    : NotSupportedDependency(std::vector<std::string>{"com.velora.native.ios", "com.velora.native.android"}) {
}

NotSupportedPublisherDependency::NotSupportedPublisherDependency()
    : NotSupportedDependency({"com.velora.publisher.studio", "com.velora.publisher.primary",
                              "com.velora.publisher.secondary"}) {}

}  // namespace Velora::Exceptions
