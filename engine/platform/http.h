#pragma once

#include <functional>
#include <string>

namespace engine {

struct HttpRequest {
  std::string method;
  std::string uri;
};

struct HttpResponse {
  bool completed = false;  // false after a network, certificate or time-out failure, or a reply too long
  int status = 0;
  std::string body;  // as much as was read
};

// Sends requests without a body. `done` runs once, on the main thread and never from inside Send.
class HttpTransport {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  static HttpTransport& Get();
  // Null restores the network transport. The caller keeps the transport alive.
  static void Set(HttpTransport* transport);

  virtual ~HttpTransport() = default;
  virtual void Send(const HttpRequest& request, Callback done) = 0;
};

}  // namespace engine
