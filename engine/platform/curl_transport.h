#pragma once

#include <memory>
#include <string>

#include "engine/platform/http.h"

namespace engine {

// HTTPS with verified peers, and nothing else: not even a redirect leaves it. Transfers advance once a frame
// without blocking; destroying the transport abandons those under way.
class CurlTransport final : public HttpTransport {
 public:
  struct Options {
    std::string certificateAuthorityFile;  // empty: the system's
    long timeoutMilliseconds = 100'000;    // for a whole transfer
  };

  explicit CurlTransport(Options options);

  void Send(const HttpRequest& request, Callback done) override;

 private:
  class Transfers;

  Options options_;
  std::shared_ptr<Transfers> transfers_;
};

}  // namespace engine
