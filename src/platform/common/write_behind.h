#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace ladle {

/// Writes files on a thread of its own, each atomically, so that waiting for the disk never holds up a frame. Files
/// are written in the order they were handed; bytes handed again before their file was begun replace the older ones.
class WriteBehind {
 public:
  /// How one write ended.
  struct Outcome {
    std::filesystem::path file;
    std::error_code error;
  };

  WriteBehind();
  /// Writes all that was handed before it stops.
  ~WriteBehind();
  WriteBehind(const WriteBehind&) = delete;
  WriteBehind& operator=(const WriteBehind&) = delete;

  void write(const std::filesystem::path& file, std::string bytes);
  /// Waits until every file handed so far is on the disk, or refused.
  void settle();
  /// How the writes ended since the last call, oldest first.
  std::vector<Outcome> takeOutcomes();

 private:
  void run(const std::stop_token& stop);
  bool idle() const { return order_.empty() && !writing_; }

  std::mutex mutex_;
  std::condition_variable_any handed_;
  std::condition_variable written_;
  std::deque<std::filesystem::path> order_;
  std::map<std::filesystem::path, std::string> waiting_;
  std::vector<Outcome> outcomes_;
  bool writing_ = false;
  std::jthread thread_;
};

}  // namespace ladle
