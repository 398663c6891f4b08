#include "engine/platform/curl_transport.h"

#include <unistd.h>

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
  return response.value();
}

HttpResponse FetchFrom(const LoopbackServer& server, const std::string& method = "GET") {
  return Fetch({method, "https://" + server.address() + "/p?a=%26"}, {server.certificateAuthorityFile()});
}

TEST(CurlTransport, SendsBareRequestsAndReadsTheBodyOfAnyStatus) {
  for (const std::string method : {"GET", "PUT", "PATCH"}) {
    LoopbackServer server(kLoopback, kNotFound);
    EXPECT_THAT(FetchFrom(server, method), testing::FieldsAre(true, 404, "gone"));
    EXPECT_EQ(server.Stop(), method + " /p?a=%26 HTTP/1.1\r\nHost: " + server.address() +
                                 "\r\nAccept: */*\r\n" + (method == "GET" ? "" : "Content-Length: 0\r\n") +
                                 "\r\n");
  }
}

TEST(CurlTransport, SaysNothingToAnUnverifiedPeer) {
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
  LoopbackServer redirecting(kLoopback, RedirectTo("http://" + target.address()));
  EXPECT_THAT(FetchFrom(redirecting), testing::FieldsAre(false, 302, ""));
  target.Stop();
  EXPECT_EQ(target.connectionCount(), 0);
}

TEST(CurlTransport, GivesUpOnASilentServer) {
  LoopbackServer server(kLoopback, "");
  EXPECT_FALSE(
      Fetch({"GET", "https://" + server.address()}, {server.certificateAuthorityFile(), 100}).completed);
}

}  // namespace
}  // namespace engine
