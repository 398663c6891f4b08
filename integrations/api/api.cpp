/*
 * Builds an HTTPS address from a service, a path and query parameters, sends it through the HTTP
 * transport and settles a task with the reply's body or an exception. Get, Put and Patch differ
 * only in the method name they give to Request, which has BuildUri make the address and ReadReply
 * judge the reply. The token goes out in the query, so the texts of both exceptions are stripped
 * of it before they are thrown.
 */
#include "integrations/api/api.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/http.h"
#include "framework/helpers/yaml.h"
#include "framework/services/accounts.h"
#include "framework/services/internal.h"

namespace Velora::Packages::Api {
namespace {

using Extensions::PercentEncode;

// The search resumes behind the inserted text, so a replacement that contains `part` is not
// replaced again. An empty `part` is found at every position and, with an empty replacement, would
// keep the loop from ending.
std::string ReplaceAll(std::string text, std::string_view part, std::string_view replacement) {
  if (part.empty()) return text;
  for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + replacement.size())) {
    text.replace(at, part.size(), replacement);
  }
  return text;
}

// Keeps the key and drops its value: "?a=1&token=xyz&mode=b" becomes "?a=1&token=&mode=b".
std::string WithoutTokenValues(std::string uri) {
  for (const std::string_view key : {"?token=", "&token="}) {
    for (size_t at = uri.find(key); at != uri.npos; at = uri.find(key, at)) {
      at += key.size();
      // When no "&" follows, the count is huge and erase stops at the end of the text.
      uri.erase(at, uri.find('&', at) - at);
    }
  }
  return uri;
}

std::string Describe(std::string_view uri, std::string_view content) {
  return "API response cannot be processed.\nPlease review your request:\nRequested path: " +
         WithoutTokenValues(std::string(uri)) + "\nResponse content: " + std::string(content);
}

std::string BuildUri(std::string_view service, std::string_view path, const Api::Parameters& parameters) {
  // Anything else could end the host name early and send the token elsewhere.
  const auto fitsHost = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '.'; };
  if (service.empty() || !std::ranges::all_of(service, fitsHost)) {
    throw std::invalid_argument("\"" + std::string(service) + "\" is not a service name");
  }
  // Encoding the path also encodes its slashes, so they are put back: "a/b" becomes "a%2Fb" and
  // then "a/b" again.
  return Api::protocol + std::string(service) + "." + Api::basement() + "/" +
         ReplaceAll(PercentEncode(path), "%2F", "/") + Extensions::ToQueryString(parameters);
}

// Empty unless the whole text is one YAML mapping that fits the record.
std::optional<Api::Response> ParseResponse(const std::string& text) {
  try {
    return Yaml::Deserialize<std::optional<Api::Response>>(text);
  } catch (const Records::Error&) {
    return std::nullopt;
  }
}

// An error record is looked at before the status, so it gives a RequestException even with status
// 200. Without one, a body that ParseResponse cannot read is refused despite a 2xx status, and a
// readable body is refused outside 200 to 299. Parsing serves only this check: the caller gets the
// body as it came.
std::string ReadReply(const engine::HttpResponse& reply, const std::string& uri, const std::string& token) {
  const auto response = reply.completed ? ParseResponse(reply.body) : std::nullopt;
  if (response && response->error) throw RequestException(Redact(response->error->message, token));
  const bool successStatus = reply.status >= 200 && reply.status < 300;
  if (!response || !successStatus) throw ResponseException(Redact(uri, token), Redact(reply.body, token));
  return reply.body;
}

}  // namespace

// A token "a/b" is removed as "a%2Fb", "a\/b" and "a/b". An empty token leaves the text as it is,
// because ReplaceAll returns early.
std::string Redact(std::string text, const std::string& token) {
  // As a URI, a JSON string and plain text spell it.
  for (const std::string& spelling : {PercentEncode(token), ReplaceAll(token, "/", "\\/"), token}) {
    text = ReplaceAll(std::move(text), spelling, "");
  }
  return text;
}

// The base class gets only the size of `content`, for example "120 bytes, withheld", while
// fullMessage gets the content itself. Describe blanks the token value of the address in both.
ResponseException::ResponseException(std::string_view uri, std::string_view content)
    : std::runtime_error(Describe(uri, std::to_string(content.size()) + " bytes, withheld")),
      fullMessage(Describe(uri, content)) {}

void Api::StaticInit() {
  package() = Internal::GetPackageName();
  version() = Internal::GetVersion();
}

const std::string& Api::basement() { return Accounts::Get().backendDomain; }

// Pairs are appended without a look at those already there, so a caller that passes its own "mode"
// or "version" sends that key twice.
Api::Parameters Api::SetParameters(Parameters parameters) {
  parameters.push_back({"mode", {mode}});
  parameters.push_back({"token", {token()}});
  parameters.push_back({"platform", {platform}});
  parameters.push_back({"version", {version()}});
  parameters.push_back({"format", {"json"}});
  return parameters;
}

Api::Reply Api::Request(std::string_view service, std::string_view path, Parameters parameters,
                        std::string_view methodName) {
  // Building the address inside Start lets a bad service name fail the task instead of throwing at
  // the caller.
  return Reply::Start([&] {
    const std::string uri = BuildUri(service, path, SetParameters(std::move(parameters)));
    Reply task;
    // The token is copied when the request is made, because token() may have been cleared or
    // changed by the time the reply arrives. The callback settles its own copy of `task`, and that
    // completes the one returned below.
    const auto finish = [task, uri, sentToken = token()](const engine::HttpResponse& reply) {
      task.Settle([&] { return ReadReply(reply, uri, sentToken); });
    };
    try {
      engine::HttpTransport::Get().Send({std::string(methodName), uri}, finish);
    } catch (const std::exception&) {
      // A Send that throws ends in the same callback with an empty reply, so the task does not
      // stay pending.
      finish({});
    }
    return task;
  });
}

Api::Reply Api::Get(std::string_view service, std::string_view path, Parameters parameters) {
  return Request(service, path, std::move(parameters), "GET");
}

Api::Reply Api::Put(std::string_view service, std::string_view path, Parameters parameters) {
  return Request(service, path, std::move(parameters), "PUT");
}

Api::Reply Api::Patch(std::string_view service, std::string_view path, Parameters parameters) {
  return Request(service, path, std::move(parameters), "PATCH");
}

}  // namespace Velora::Packages::Api
