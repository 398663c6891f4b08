#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/task.h"
#include "framework/core/static_class.h"
#include "framework/helpers/query_string.h"
#include "framework/helpers/record.h"

namespace Velora::Packages::Api {

// The backend answered with an error record.
class RequestException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// There was no usable reply. Replies can hold secrets and what() is what the engine logs of an uncaught
// error, so only message() has the reply's text. Neither has the value of the URI's `token` parameter.
class ResponseException : public std::runtime_error {
 public:
  ResponseException(std::string_view uri, std::string_view content);

  const std::string& message() const { return fullMessage; }

 private:
  std::string fullMessage;
};

// The text without the token. A server may quote the request, and a reported stack trace may quote anything.
std::string Redact(std::string text, const std::string& token);

// The client of the studio's backend. Failures never reach the caller directly: they fail the task.
class Api : public StaticClass<Api> {
 public:
  using Parameters = Extensions::QueryParameters;
  using Reply = engine::Task<std::string>;

  struct Error {
    int code = 0;
    std::string message;
    VELORA_FIELDS(code, message)
  };

  struct Response {
    std::optional<Error> error;
    VELORA_FIELDS(error)
  };

  // Requests carry the token for as long as this object lives.
  class Token {
   public:
    explicit Token(std::string value) { token() = std::move(value); }
    Token(const Token&) = delete;
    Token& operator=(const Token&) = delete;
    ~Token() { token().clear(); }

    void Dispose() {}
  };

  static constexpr const char* protocol = "https://";
  static constexpr const char* mode = "production";
  static constexpr const char* platform = "android";
  // The backend's domain.
  static const std::string& basement();

  VELORA_STATIC_FIELD(token, std::string)
  VELORA_STATIC_FIELD(package, std::string)
  VELORA_STATIC_FIELD(version, std::string)

  // `service` becomes part of the host name, so it may hold only letters, digits, "-" and ".".
  static Reply Request(std::string_view service, std::string_view path, Parameters parameters,
                       std::string_view methodName);
  static Reply Get(std::string_view service, std::string_view path, Parameters parameters = {});
  static Reply Put(std::string_view service, std::string_view path, Parameters parameters = {});
  static Reply Patch(std::string_view service, std::string_view path, Parameters parameters = {});

  // The record in the reply to a request that has just been made. A reader's error quotes what it stumbled
  // over, so the token is taken out of it.
  template <class T>
  static engine::Task<T> Read(const Reply& reply, T (*deserialize)(std::string_view)) {
    return reply.Map([deserialize, sentToken = token()](const std::string& text) {
      try {
        return deserialize(text);
      } catch (const Records::Error& error) {
        throw Records::Error(Redact(error.what(), sentToken));
      }
    });
  }

  // Appends the pairs that every request carries.
  static Parameters SetParameters(Parameters parameters = {});

 private:
  friend StaticClass;
  static void StaticInit();
};

}  // namespace Velora::Packages::Api
