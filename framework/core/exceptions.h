/*
 * Puts the framework's exceptions under one base derived from std::runtime_error, so that a single
 * handler can catch them all and read the text through what().
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace Velora::Exceptions {

// Base of the framework's exceptions.
class Exception : public std::runtime_error {
 public:
  Exception() : Exception("The framework reported an error.") {}
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

class NotImplementedException : public Exception {
 public:
  // Takes the bare operation name: "Share" gives "Share is not implemented".
  explicit NotImplementedException(const std::string& operation)
      : Exception(operation + " is not implemented") {}
};

class TooEarlyAccessException : public Exception {
 public:
  TooEarlyAccessException();
};

// A handler for this class also catches the native and publisher cases below, which only fill in
// the ids.
class NotSupportedDependency : public Exception {
 public:
  explicit NotSupportedDependency(const std::vector<std::string>& dependencies);
};

class NotSupportedNativeDependency : public NotSupportedDependency {
 public:
  NotSupportedNativeDependency();
};

class NotSupportedPublisherDependency : public NotSupportedDependency {
 public:
  NotSupportedPublisherDependency();
};

}  // namespace Velora::Exceptions
