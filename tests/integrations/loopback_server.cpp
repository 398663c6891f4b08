/*
 * Serves canned replies over TLS from one background thread, which takes connections one after
 * another. The constructor opens the port, makes an authority and a server certificate signed by
 * it, writes the authority to a file for the client and starts the thread last, when all it uses
 * is ready. The thread records what it reads in the shared `State`, which has no lock: it may be
 * read only after `Stop` has joined the thread.
 */
#include "tests/integrations/loopback_server.h"

#include <arpa/inet.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "tests/support/support.h"

namespace test {
namespace {

// Pairs an OpenSSL object with its free function, so it is released on every way out.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// May go out of scope once the server is set up: the TLS context holds its own references to the
// key and the certificate.
struct Identity {
  Owned<EVP_PKEY> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  Owned<X509> certificate{X509_new(), X509_free};
};

// Without an issuer the certificate signs itself.
Identity Certify(const char* name, int extensionId, const std::string& extensionValue,
                 const Identity* issuer) {
  Identity identity;
  if (!issuer) issuer = &identity;
  X509* certificate = identity.certificate.get();
  X509_set_version(certificate, X509_VERSION_3);
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
  X509_set_pubkey(certificate, identity.key.get());
  // The subject must be set before the issuer is copied from it below, because a self-signed
  // certificate is its own issuer.
  X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
  X509_set_issuer_name(certificate, X509_get_subject_name(issuer->certificate.get()));
  const Owned<X509_EXTENSION> extension(
      X509V3_EXT_conf_nid(nullptr, nullptr, extensionId, extensionValue.c_str()), X509_EXTENSION_free);
  // Adds a copy at the end, so `extension` still has to be freed here.
  X509_add_ext(certificate, extension.get(), -1);
  // Signing comes last, as the signature covers all the fields set above.
  X509_sign(certificate, issuer->key.get(), EVP_sha256());
  return identity;
}

}  // namespace

struct LoopbackServer::State {
  Owned<SSL_CTX> context{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
  int connectionCount = 0;
  std::string reply;
  std::string received;
  std::thread thread;

  // A client that breaks off the handshake is counted but leaves nothing in `received`.
  void Serve(int connection) {
    ++connectionCount;
    const Owned<SSL> session(SSL_new(context.get()), SSL_free);
    SSL_set_fd(session.get(), connection);
    if (SSL_accept(session.get()) != 1) return;
    // Reading single bytes stops exactly at the blank line that ends the request head. With an
    // empty reply the loop goes on until the client hangs up.
    for (char byte; SSL_read(session.get(), &byte, 1) == 1;) {
      received += byte;
      if (reply.empty() || !received.ends_with("\r\n\r\n")) continue;
      SSL_write(session.get(), reply.data(), static_cast<int>(reply.size()));
      return;
    }
  }
};

LoopbackServer::LoopbackServer(const std::string& certifiedName, std::string reply)
    : state(std::make_unique<State>()) {
  std::signal(SIGPIPE, SIG_IGN);  // a client that rejects the certificate hangs up
  state->reply = std::move(reply);

  // The port is left at 0, so the kernel picks a free one and `getsockname` reads it back.
  sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof local;
  auto* name = reinterpret_cast<sockaddr*>(&local);
  if (bind(state->listener, name, size) || listen(state->listener, 4) ||
      getsockname(state->listener, name, &size)) {
    throw std::runtime_error("Cannot listen on the loopback interface");
  }
  state->port = ntohs(local.sin_port);

  const Identity authority = Certify("test authority", NID_basic_constraints, "critical,CA:TRUE", nullptr);
  const Identity server = Certify("test server", NID_subject_alt_name, certifiedName, &authority);
  SSL_CTX_use_certificate(state->context.get(), server.certificate.get());
  SSL_CTX_use_PrivateKey(state->context.get(), server.key.get());
  // The file is named after the port, which must therefore be known by now. It is closed when the
  // constructor returns.
  const Owned<BIO> file(BIO_new_file(certificateAuthorityFile().c_str(), "w"), BIO_free_all);
  PEM_write_bio_X509(file.get(), authority.certificate.get());

  state->thread = std::thread([this] {
    // Each connection is closed after it is served. The loop ends when `accept` fails, which
    // `Stop` brings about.
    for (int connection; (connection = accept(state->listener, nullptr, nullptr)) >= 0; close(connection)) {
      state->Serve(connection);
    }
  });
}

LoopbackServer::~LoopbackServer() {
  Stop();
  // Closed only after the thread is gone, or `accept` could be left with a descriptor number that
  // has been given to something else.
  close(state->listener);
}

std::string LoopbackServer::address() const { return "127.0.0.1:" + std::to_string(state->port); }

std::string LoopbackServer::certificateAuthorityFile() const {
  return TempPath(std::to_string(state->port) + ".pem");
}

// Shutting the listener down wakes the thread out of `accept`. The join also waits for a
// connection still being served, so a client that keeps one open holds this up. A second call,
// such as the destructor's, finds nothing to join and returns the same text.
std::string LoopbackServer::Stop() {
  shutdown(state->listener, SHUT_RDWR);
  if (state->thread.joinable()) state->thread.join();
  return state->received;
}

int LoopbackServer::connectionCount() const { return state->connectionCount; }

}  // namespace test
