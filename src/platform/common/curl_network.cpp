/*
 * Runs web requests through one shared curl multi handle, driven by repeated calls of pump. Every
 * request joins transfers_, even one that fails at once, so a handler runs from pump and not
 * inside get or post. pump lets curl work, marks what has ended, moves it to a list of its own and
 * only then calls the handlers. The session is made for the first request that passes the checks.
 */
#include "platform/common/curl_network.h"

#include <curl/curl.h>

#include <utility>

#include "platform/common/disk.h"

namespace ladle {
namespace {

constexpr long kMostRedirects = 5;
constexpr int kSettleStepMs = 20;
constexpr const char* kProtocols = "http,https";

/// The system's authorities and one more, as PEM; curl would take a file in place of the system's.
std::string authoritiesWith(const std::filesystem::path& extra) {
  // curl may name no file, and a file that cannot be read counts as empty. The line break keeps
  // the two PEM texts apart.
  const char* system = curl_version_info(CURLVERSION_NOW)->cainfo;
  return readFile(system ? system : "").value_or("") + '\n' + readFile(extra).value_or("");
}

}  // namespace

struct CurlNetwork::Session {
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
  std::string authorities;  ///< empty: the system's alone
};

struct CurlNetwork::Transfer {
  ~Transfer() {
    // An easy handle must leave the multi handle before its cleanup, and this body runs before the
    // members are destroyed. The multi handle must still exist, so transfers have to go before the
    // session.
    if (easy) curl_multi_remove_handle(multi, easy.get());
  }

  // curl keeps a pointer to this transfer, so it must not move. The elements of a std::list stay
  // in place, even when spliced.
  void begin(Session& session, const std::string& address, const std::optional<std::string>& form,
             const NetworkLimits& limits) {
    multi = session.multi.get();
    mostBytes = limits.bytes;
    easy.reset(curl_easy_init());
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); };
    set(CURLOPT_URL, address.c_str());
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMostRedirects);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // never wait for a name lookup that has been given up
    set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, this);
    // Makes the request a POST, even with an empty form. curl copies the text, so the caller's
    // string may go.
    if (form) set(CURLOPT_COPYPOSTFIELDS, form->c_str());
    if (!session.authorities.empty()) {
      // curl reads the session's own string here, so it must not change while a transfer uses it.
      // It is set once, before the first transfer begins.
      curl_blob blob{session.authorities.data(), session.authorities.size(), CURL_BLOB_NOCOPY};
      set(CURLOPT_CAINFO_BLOB, &blob);
    }
    if (curl_multi_add_handle(multi, easy.get()) != CURLM_OK) fail("the request could not be started");
  }

  static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // With a limit of 100 and 90 bytes held, 10 more are taken but 11 end the transfer. The bytes
    // are counted after decompression.
    if (transfer.response.body.size() + count > transfer.mostBytes) return CURL_WRITEFUNC_ERROR;
    transfer.response.body.append(bytes, count);
    return count;
  }

  void finish(CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return fail("the answer is too large");
    if (result != CURLE_OK) return fail(curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // 204 / 100 is 2 and passes. A 404 gets an error but keeps its status and body, unlike fail,
    // which replaces the whole response.
    if (status / 100 != 2) response.error = "status " + std::to_string(status);
    finished = true;
  }

  void fail(std::string why) {
    response = {.error = std::move(why)};
    finished = true;
  }

  std::weak_ptr<ResponseHandler> handler;
  CURLM* multi = nullptr;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, curl_easy_cleanup};
  std::size_t mostBytes = 0;
  Response response;
  bool finished = false;
};

CurlNetwork::CurlNetwork(const Settings& settings, NetworkLimits limits)
    : hasServer_(settings.namesServer()), caFile_(settings.caFile), limits_(limits) {}

CurlNetwork::~CurlNetwork() = default;

Request CurlNetwork::get(const std::string& address, ResponseHandler done) {
  return start(address, std::nullopt, std::move(done));
}

Request CurlNetwork::post(const std::string& address, const FormFields& form, ResponseHandler done) {
  return start(address, encodeForm(form), std::move(done));
}

Request CurlNetwork::start(const std::string& address, const std::optional<std::string>& form, ResponseHandler done) {
  // The transfer keeps only a weak reference, and the Request is given the shared one. Once nobody
  // holds that, the answer is dropped without a call.
  auto handler = std::make_shared<ResponseHandler>(std::move(done));
  Transfer& transfer = transfers_.emplace_back();
  transfer.handler = handler;
  if (!reachable()) {
    transfer.fail("the network is unreachable");
  } else if (!isWebAddress(address)) {
    transfer.fail("not a web address");
  } else {
    if (!session_) {
      curl_global_init(CURL_GLOBAL_DEFAULT);
      session_ = std::make_unique<Session>();
      if (!caFile_.empty()) session_->authorities = authoritiesWith(caFile_);
    }
    transfer.begin(*session_, address, form, limits_);
  }
  return Request(std::move(handler));
}

// The new state is stored in any case. The result is true only if it differs from the old one and
// the settings name a server.
bool CurlNetwork::setLinkUp(bool up) { return std::exchange(linkUp_, up) != up && hasServer_; }

void CurlNetwork::collectFinished() {
  int count = 0;
  curl_multi_perform(session_->multi.get(), &count);
  while (const CURLMsg* message = curl_multi_info_read(session_->multi.get(), &count)) {
    for (Transfer& transfer : transfers_) {
      // finish only marks the transfer: removing its handle here would make curl's message
      // invalid. Transfers that failed before they began have no handle and match nothing.
      if (transfer.easy.get() == message->easy_handle) transfer.finish(message->data.result);
    }
  }
}

void CurlNetwork::pump() {
  if (transfers_.empty()) return;
  if (session_) collectFinished();

  // Handlers may make new requests, so the finished ones leave the list first.
  std::list<Transfer> finished;
  for (auto next = transfers_.begin(); next != transfers_.end();) {
    // The iterator moves on before the splice, after which this element belongs to the other list.
    const auto transfer = next++;
    if (transfer->finished) finished.splice(finished.end(), transfers_, transfer);
  }
  for (const Transfer& transfer : finished) {
    const auto handler = transfer.handler.lock();
    // The handler is taken out before the call, so it runs at most once and outlives a Request
    // dropped during the call.
    if (handler && *handler) std::exchange(*handler, nullptr)(transfer.response);
  }
}

// Pumps at least once, even with no patience, and also waits for requests that handlers make
// meanwhile. Polling wakes early on traffic, else after 20 ms, so the wait can run slightly past
// the deadline.
void CurlNetwork::settle(std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (pump(); !transfers_.empty() && std::chrono::steady_clock::now() < deadline; pump()) {
    if (session_) curl_multi_poll(session_->multi.get(), nullptr, 0, kSettleStepMs, nullptr);
  }
}

}  // namespace ladle
