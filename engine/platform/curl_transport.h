#pragma once

#include <memory>
#include <string>

#include "engine/platform/http.h"

namespace engine {

// HTTPS with verified peers, and nothing else: not even a redirect leaves it. Transfers advance once a frame
// without blocking; destroying the transport abandons those under way.
class CurlTransport final : public HttpTransport {
 public:
  // A longer reply fails like a broken connection, so that a peer cannot fill the memory.
  static constexpr size_t kMaxBodyBytes = 4 << 20;

  struct Options {
    std::string certificateAuthorityFile;      // empty: the system's
    long timeoutMilliseconds = 100'000;        // for a whole transfer
    long connectTimeoutMilliseconds = 10'000;  // until the connection stands, included in the above
  };

  explicit CurlTransport(Options options);

  void Send(const HttpRequest& request, Callback done) override;

 private:
  class Transfers;

  Options options_;
  std::shared_ptr<Transfers> transfers_;
};

}  // namespace engine
