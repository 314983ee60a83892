#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/address.h"

namespace ladle {

struct Response {
  bool ok() const { return error.empty(); }

  int status = 0;  ///< 0 when no server answered
  std::string body;
  std::string error;  ///< why it failed, a status outside 200-299 included
};

using ResponseHandler = std::function<void(const Response&)>;

/// Someone's interest in an answer. When this is destroyed or overwritten the request runs on, but its handler is not
/// called: an object that keeps its requests as members is never called after its end.
class Request {
 public:
  Request() = default;
  explicit Request(std::shared_ptr<ResponseHandler> handler) : handler_(std::move(handler)) {}

  /// The answer has yet to be delivered.
  bool pending() const { return handler_ && *handler_; }
  void cancel() { handler_.reset(); }

 private:
  std::shared_ptr<ResponseHandler> handler_;
};

/// HTTP and HTTPS without blocking. Handlers run on the game thread between two frames, never inside the call that
/// asked, also when the request fails at once.
class Network {
 public:
  virtual ~Network() = default;

  /// While false, requests fail without leaving the machine. `Program::onNetworkChange` tells of a change.
  virtual bool reachable() const = 0;

  [[nodiscard]] virtual Request get(const std::string& address, ResponseHandler done) = 0;
  [[nodiscard]] virtual Request post(const std::string& address, const FormFields& form, ResponseHandler done) = 0;

  /// A request whose answer nobody wants.
  void send(const std::string& address) { (void)get(address, {}); }
  void send(const std::string& address, const FormFields& form) { (void)post(address, form, {}); }
};

}  // namespace ladle
