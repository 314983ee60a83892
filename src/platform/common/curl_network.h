#pragma once

#include <chrono>
#include <list>
#include <optional>

#include "platform/network.h"
#include "platform/settings.h"

namespace ladle {

struct NetworkLimits {
  std::chrono::milliseconds time{30'000};  ///< for a whole request
  std::size_t bytes = 8 << 20;             ///< of an answer, unpacked
};

/// Requests move on only inside `pump` and `settle`, which also deliver their answers.
class CurlNetwork final : public Network {
 public:
  explicit CurlNetwork(const Settings& settings, NetworkLimits limits = {});
  ~CurlNetwork() override;

  bool reachable() const override { return hasServer_ && linkUp_; }
  Request get(const std::string& address, ResponseHandler done) override;
  Request post(const std::string& address, const FormFields& form, ResponseHandler done) override;

  /// True when this changes `reachable`.
  bool setLinkUp(bool up);
  void pump();
  /// Pumps until no request is left, those that handlers make included, or until `patience` has run out.
  void settle(std::chrono::milliseconds patience);

 private:
  struct Session;
  struct Transfer;

  Request start(const std::string& address, const std::optional<std::string>& form, ResponseHandler done);
  void collectFinished();

  bool hasServer_;
  bool linkUp_ = true;
  std::filesystem::path caFile_;
  NetworkLimits limits_;
  std::unique_ptr<Session> session_;  ///< made for the first request that leaves the machine
  std::list<Transfer> transfers_;
};

}  // namespace ladle
