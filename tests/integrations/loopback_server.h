#pragma once

#include <memory>
#include <string>

namespace test {

// An HTTPS server on 127.0.0.1 whose certificate authority is made on the spot.
class LoopbackServer {
 public:
  // `certifiedName` is the subject alternative name of its certificate, such as "IP:127.0.0.1". Every request
  // gets `reply`, as it is; an empty one keeps the client waiting.
  LoopbackServer(const std::string& certifiedName, std::string reply);
  ~LoopbackServer();

  // "127.0.0.1:port"
  std::string address() const;
  std::string certificateAuthorityFile() const;
  // Stops the server and answers the request heads it has read.
  std::string Stop();
  // Only once stopped.
  int connectionCount() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace test
