/*
 * Hands out one shared transport: the replacement given to Set, or else a curl one built on first
 * use.
 */
#include "engine/platform/http.h"

#include "engine/platform/curl_transport.h"

namespace engine {
namespace {

HttpTransport* replacement = nullptr;

}  // namespace

HttpTransport& HttpTransport::Get() {
  if (replacement) return *replacement;
  static CurlTransport network({});
  return network;
}

void HttpTransport::Set(HttpTransport* transport) { replacement = transport; }

}  // namespace engine
