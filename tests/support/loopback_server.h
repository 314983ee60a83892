#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ladle {

/// An HTTPS server on this machine, with a certificate made for the occasion.
class LoopbackServer {
 public:
  struct Call {
    std::string method;
    std::string path;
    std::string target;                         ///< path and query as they were sent
    std::map<std::string, std::string> fields;  ///< of the query and the form, decoded
  };
  struct Reply {
    std::string body;
    int status = 200;
    std::string location;
  };

  /// `respond` runs on the server's own thread.
  explicit LoopbackServer(std::function<Reply(const Call&)> respond);
  ~LoopbackServer();

  /// Ends in "/".
  std::string address() const;
  /// What a client must trust.
  std::filesystem::path caFile() const;
  std::vector<Call> calls() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace ladle
