#include "support/loopback_server.h"

#include <httplib.h>
#include <openssl/pem.h>

#include "platform/common/disk.h"

namespace ladle {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

// Subject and issuer are the same name and the signature comes from the certificate's own key, so
// a client can use this one certificate as its CA file.
Certificate selfSigned(EVP_PKEY* key) {
  constexpr long kDay = 24 * 60 * 60;
  Certificate certificate(X509_new(), X509_free);
  // Validity runs from a day before now to a day after, so a clock that is slightly off does not
  // matter.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kDay);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kDay);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_set_pubkey(certificate.get(), key);
  X509_sign(certificate.get(), key, EVP_sha256());
  return certificate;
}

std::string asPem(X509* certificate) {
  const std::unique_ptr<BIO, decltype(&BIO_free)> text(BIO_new(BIO_s_mem()), BIO_free);
  PEM_write_bio_X509(text.get(), certificate);
  // The BIO keeps ownership of these bytes, so they are copied into the returned string before
  // `text` frees it.
  char* bytes = nullptr;
  const long size = BIO_get_mem_data(text.get(), &bytes);
  return {bytes, bytes + size};
}

}  // namespace

// Members are built from top to bottom and destroyed in reverse. The key must come before the
// certificate it signs, and both before the server made from them.
struct LoopbackServer::State {
  TemporaryFolder folder;
  Key key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free};
  Certificate certificate = selfSigned(key.get());
  httplib::SSLServer server{certificate.get(), key.get()};
  int port = 0;
  std::mutex mutex;
  std::vector<Call> calls;
  std::jthread thread;
};

LoopbackServer::LoopbackServer(std::function<Reply(const Call&)> respond) : state_(std::make_unique<State>()) {
  writeFileAtomically(caFile(), asPem(state_->certificate.get()));
  const auto handle = [this, respond](const httplib::Request& request, httplib::Response& response) {
    const Call call{request.method, request.path, request.target, {request.params.begin(), request.params.end()}};
    // The lock is held while `respond` runs, so answers are made one at a time and the reference
    // into `calls` stays valid. A `respond` that called `calls()` would lock the same mutex twice.
    const std::scoped_lock lock(state_->mutex);
    const Reply reply = respond(state_->calls.emplace_back(call));
    response.status = reply.status;
    response.set_content(reply.body, "application/octet-stream");
    if (!reply.location.empty()) response.set_header("Location", reply.location);
  };
  httplib::Server& server = state_->server;
  server.Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1).set_tcp_nodelay(true);
  state_->port = server.bind_to_any_port("127.0.0.1");
  if (state_->port < 0) throw std::runtime_error("no port for the loopback server");
  // The port is bound before the thread starts, so a failure is thrown to the test rather than
  // lost on the thread.
  state_->thread = std::jthread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Stopping makes `listen_after_bind` return; without it the join would wait forever.
  state_->server.stop();
  state_->thread.join();
}

std::string LoopbackServer::address() const { return "https://127.0.0.1:" + std::to_string(state_->port) + "/"; }

std::filesystem::path LoopbackServer::caFile() const { return state_->folder.path() / "ca.pem"; }

std::vector<LoopbackServer::Call> LoopbackServer::calls() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->calls;
}

}  // namespace ladle
