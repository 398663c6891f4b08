/*
 * Runs the real curl transport against small TLS servers on the loopback interface and checks what
 * goes out, what comes back and when it gives up. `Fetch` carries each exchange: it sends one
 * request, steps the engine until the callback has run and returns the response. What a server
 * read is taken from `Stop`, which also ends its thread, so it comes after the fetch.
 */
#include "engine/platform/curl_transport.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>

#include "tests/integrations/loopback_server.h"
#include "tests/support/support.h"

namespace engine {
namespace {

using test::LoopbackServer;

constexpr const char* kLoopback = "IP:127.0.0.1";
constexpr const char* kNotFound = "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone";

std::string RedirectTo(const std::string& uri) {
  return "HTTP/1.1 302 Found\r\nContent-Length: 0\r\nLocation: " + uri + "\r\n\r\n";
}

// The wildcard keeps a proxy named in the environment out of the way. The callback must not run
// inside `Send`; it is delivered while the harness steps, and the short sleep gives the transfer
// real time between two looks.
HttpResponse Fetch(const HttpRequest& request, CurlTransport::Options options) {
  setenv("no_proxy", "*", 1);
  Harness harness;
  CurlTransport transport(std::move(options));
  std::optional<HttpResponse> response;
  transport.Send(request, [&](const HttpResponse& received) { response = received; });
  EXPECT_FALSE(response) << "answered inside Send";
  harness.StepUntil(
      [&] {
        usleep(1000);
        return response.has_value();
      },
      20'000);
  // Throws if no answer came, so a test cannot go on with an invented response.
  return response.value();
}

HttpResponse FetchFrom(const LoopbackServer& server, const std::string& method = "GET") {
  return Fetch({method, "https://" + server.address() + "/p?a=%26"}, {server.certificateAuthorityFile()});
}

TEST(CurlTransport, SendsBareRequestsAndReadsTheBodyOfAnyStatus) {
  // A stopped server cannot serve again, hence a new one for each method. The whole request head
  // is compared, so an added header would show, and a 404 still counts as completed.
  for (const std::string method : {"GET", "PUT", "PATCH"}) {
    LoopbackServer server(kLoopback, kNotFound);
    EXPECT_THAT(FetchFrom(server, method), testing::FieldsAre(true, 404, "gone"));
    EXPECT_EQ(server.Stop(), method + " /p?a=%26 HTTP/1.1\r\nHost: " + server.address() +
                                 "\r\nAccept: */*\r\n" + (method == "GET" ? "" : "Content-Length: 0\r\n") +
                                 "\r\n");
  }
}

TEST(CurlTransport, SaysNothingToAnUnverifiedPeer) {
  // Here the client is not given the server's authority; below it is, but the certificate names
  // another host. In both cases the handshake fails before a byte of the request is readable.
  LoopbackServer untrusted(kLoopback, kNotFound);
  EXPECT_FALSE(Fetch({"GET", "https://" + untrusted.address()}, {}).completed);
  EXPECT_EQ(untrusted.Stop(), "");

  LoopbackServer misnamed("DNS:other.test", kNotFound);
  EXPECT_FALSE(FetchFrom(misnamed).completed);
  EXPECT_EQ(misnamed.Stop(), "");
}

TEST(CurlTransport, NeverLeavesHttps) {
  const std::string file = test::TempPath("private");
  std::ofstream(file) << "private";
  EXPECT_THAT(Fetch({"GET", "file://" + file}, {}), testing::FieldsAre(false, 0, ""));

  LoopbackServer target(kLoopback, kNotFound);
  // The redirect is reported as a failed 302 instead of being followed. The count of 0 shows that
  // the target did not even get a connection.
  LoopbackServer redirecting(kLoopback, RedirectTo("http://" + target.address()));
  EXPECT_THAT(FetchFrom(redirecting), testing::FieldsAre(false, 302, ""));
  target.Stop();
  EXPECT_EQ(target.connectionCount(), 0);
}

TEST(CurlTransport, GivesUpOnASilentServer) {
  // With an empty reply the server reads on without answering, so only the limit of 100 can end
  // the exchange.
  LoopbackServer server(kLoopback, "");
  EXPECT_FALSE(
      Fetch({"GET", "https://" + server.address()}, {server.certificateAuthorityFile(), 100}).completed);
}

std::string OkWithBody(size_t size) {
  return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(size) + "\r\n\r\n" + std::string(size, 'a');
}

TEST(CurlTransport, AReplyOverTheBoundFailsAsABrokenConnection) {
  // A body of exactly the bound is whole; one byte more fails the transfer, and what was kept of
  // it still stays within the bound.
  LoopbackServer fits(kLoopback, OkWithBody(CurlTransport::kMaxBodyBytes));
  const HttpResponse whole = FetchFrom(fits);
  EXPECT_TRUE(whole.completed);
  EXPECT_EQ(whole.body.size(), CurlTransport::kMaxBodyBytes);

  LoopbackServer over(kLoopback, OkWithBody(CurlTransport::kMaxBodyBytes + 1));
  const HttpResponse cut = FetchFrom(over);
  EXPECT_FALSE(cut.completed);
  EXPECT_LE(cut.body.size(), CurlTransport::kMaxBodyBytes);
}

TEST(CurlTransport, GivesUpOnAConnectionThatDoesNotStandLongBeforeTheWholeTimeOut) {
  // A listener whose queue is full: the kernel drops the next handshakes, as a host that is down would.
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof local;
  auto* name = reinterpret_cast<sockaddr*>(&local);
  // The sum is 0 only if all three calls succeed. `getsockname` comes last and writes the port
  // that the kernel chose into `local`.
  ASSERT_EQ(bind(listener, name, size) || listen(listener, 0) || getsockname(listener, name, &size), 0);
  std::vector<int> queued;
  // Non-blocking, since a connect whose handshake is dropped would otherwise hold up the test. The
  // sockets stay open until the fetch is over, to keep the queue full.
  for (int i = 0; i < 3; ++i) {
    queued.push_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
    connect(queued.back(), name, size);
  }
  usleep(100'000);

  const auto start = std::chrono::steady_clock::now();
  // The whole exchange may take 60'000, the connection only 300. An end within 20 seconds shows
  // that the shorter limit applied.
  const HttpResponse response =
      Fetch({"GET", "https://127.0.0.1:" + std::to_string(ntohs(local.sin_port))}, {"", 60'000, 300});
  EXPECT_FALSE(response.completed);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  for (const int socket : queued) close(socket);
  close(listener);
}

}  // namespace
}  // namespace engine
