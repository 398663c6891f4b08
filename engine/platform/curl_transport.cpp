/*
 * Runs HTTPS requests on one curl multi handle, driven by the main loop. Send configures a
 * Transfer and adds it to Transfers, which posts a Pump. A Pump advances what is running, finishes
 * what is done and posts the next one while anything remains. running_ owns a Transfer from Add to
 * Finish, because curl keeps raw pointers into it.
 */
#include "engine/platform/curl_transport.h"

#include <curl/curl.h>

#include <map>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/loop.h"

namespace engine {
namespace {

// An eleventh redirect fails the transfer.
constexpr long kMaxRedirects = 10;

struct Transfer {
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), &curl_easy_cleanup};
  HttpResponse response;
  HttpTransport::Callback done;
};

// A request must not go out with one of its restrictions missing.
template <class T>
void SetOption(CURL* easy, CURLoption option, T value) {
  const CURLcode code = curl_easy_setopt(easy, option, value);
  if (code != CURLE_OK) throw std::runtime_error(curl_easy_strerror(code));
}

size_t AppendToBody(char* data, size_t, size_t size, void* out) noexcept {
  auto& body = *static_cast<std::string*>(out);
  // The body never exceeds the limit, so the subtraction cannot wrap. With 4 bytes of room left, a
  // piece of 4 is taken and one of 5 is refused; answering less than `size` makes curl abort the
  // transfer.
  if (size > CurlTransport::kMaxBodyBytes - body.size()) return 0;
  try {
    body.append(data, size);
    return size;
  } catch (const std::exception&) {
    return 0;  // fails the transfer; nothing may be thrown through the library
  }
}

// Answering 0 ends the upload at once; without a read function curl would read from standard
// input.
size_t ReadNothing(char*, size_t, size_t, void*) { return 0; }

void Configure(Transfer& transfer, const HttpRequest& request, const CurlTransport::Options& options) {
  CURL* easy = transfer.easy.get();
  // curl copies string options, so `request` and `options` need not outlive this call, unlike the
  // body that it writes to through a pointer.
  SetOption(easy, CURLOPT_URL, request.uri.c_str());
  SetOption(easy, CURLOPT_PROTOCOLS_STR, "https");
  SetOption(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  SetOption(easy, CURLOPT_FOLLOWLOCATION, 1L);
  SetOption(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  SetOption(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  SetOption(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options.certificateAuthorityFile.empty()) {
    SetOption(easy, CURLOPT_CAINFO, options.certificateAuthorityFile.c_str());
  }
  SetOption(easy, CURLOPT_TIMEOUT_MS, options.timeoutMilliseconds);
  SetOption(easy, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMilliseconds);
  SetOption(easy, CURLOPT_WRITEFUNCTION, &AppendToBody);
  SetOption(easy, CURLOPT_WRITEDATA, &transfer.response.body);
  if (request.method == "GET") return;
  // An empty upload: servers refuse a PUT or PATCH that does not state its length.
  SetOption(easy, CURLOPT_UPLOAD, 1L);
  SetOption(easy, CURLOPT_INFILESIZE, 0L);
  SetOption(easy, CURLOPT_READFUNCTION, &ReadNothing);
  // An upload is a PUT by default; this replaces the verb alone, so a PATCH is sent the same way.
  SetOption(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
}

}  // namespace

class CurlTransport::Transfers : public std::enable_shared_from_this<Transfers> {
 public:
  Transfers() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("The HTTP client cannot start");
  }

  ~Transfers() {
    // Handles must leave multi_ before clear() frees them, and multi_ itself goes after them.
    for (const auto& [easy, transfer] : running_) curl_multi_remove_handle(multi_, easy);
    running_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  void Add(std::unique_ptr<Transfer> transfer) {
    CURL* easy = transfer->easy.get();
    const CURLMcode code = curl_multi_add_handle(multi_, easy);
    if (code != CURLM_OK) throw std::runtime_error(curl_multi_strerror(code));
    running_[easy] = std::move(transfer);
    SchedulePump();
  }

 private:
  // Only while something is under way, so an idle transport costs a frame nothing.
  void SchedulePump() {
    // The order matters: with nothing running the flag stays false, so the next Add can still post
    // a pump.
    if (running_.empty() || std::exchange(pumpScheduled_, true)) return;
    // The weak pointer turns a pump that is still posted when the transport goes into a no-op.
    Loop::Post([weak = weak_from_this()] {
      if (const auto self = weak.lock()) self->Pump();
    });
  }

  void Pump() {
    // Cleared first, so a Send from a callback below can post the next pump; the closing
    // SchedulePump then finds the flag set and adds no second one.
    pumpScheduled_ = false;
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      // Removing the handle invalidates the message, so Finish gets its contents by value.
      if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
    }
    SchedulePump();
  }

  void Finish(CURL* easy, CURLcode result) {
    // Out of the map before `done` runs, which may Send again; freed on return, once the handle
    // has left multi_.
    const std::unique_ptr<Transfer> transfer = std::move(running_.extract(easy).mapped());
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi_, easy);
    // Tells only whether the exchange worked: a 404 reply is completed, with status 404.
    transfer->response.completed = result == CURLE_OK;
    transfer->response.status = static_cast<int>(status);
    Guarded([&] { transfer->done(transfer->response); });
  }

  CURLM* multi_ = nullptr;
  std::map<CURL*, std::unique_ptr<Transfer>> running_;
  bool pumpScheduled_ = false;
};

CurlTransport::CurlTransport(Options options)
    : options_(std::move(options)), transfers_(std::make_shared<Transfers>()) {}

void CurlTransport::Send(const HttpRequest& request, Callback done) {
  auto transfer = std::make_unique<Transfer>();
  transfer->done = std::move(done);
  Configure(*transfer, request, options_);
  transfers_->Add(std::move(transfer));
}

}  // namespace engine
