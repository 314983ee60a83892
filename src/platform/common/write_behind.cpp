/*
 * Passes files from callers to one writing thread and their outcomes back, all under one mutex. A
 * path in `order_` has its bytes in `waiting_`.
 */
#include "platform/common/write_behind.h"

#include <utility>

#include "platform/common/disk.h"

namespace ladle {

WriteBehind::WriteBehind() : thread_([this](const std::stop_token& stop) { run(stop); }) {}

WriteBehind::~WriteBehind() {
  settle();
  thread_.request_stop();
}

void WriteBehind::write(const std::filesystem::path& file, std::string bytes) {
  {
    const std::scoped_lock lock(mutex_);
    const auto [place, fresh] = waiting_.insert_or_assign(file, std::move(bytes));
    // A file that still waits keeps its place and gets the newer bytes.
    if (fresh) order_.push_back(place->first);
  }
  handed_.notify_one();
}

void WriteBehind::settle() {
  std::unique_lock lock(mutex_);
  written_.wait(lock, [this] { return idle(); });
}

std::vector<WriteBehind::Outcome> WriteBehind::takeOutcomes() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(outcomes_, {});
}

void WriteBehind::run(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (handed_.wait(lock, stop, [this] { return !order_.empty(); })) {
    // Extracting the entry means that bytes handed during this write queue the file afresh.
    auto handedOut = waiting_.extract(order_.front());
    order_.pop_front();
    writing_ = true;
    // Unlocked while the disk works, so callers of `write` need not wait; `writing_` keeps
    // `settle` from returning meanwhile.
    lock.unlock();
    const std::error_code error = writeFileAtomically(handedOut.key(), handedOut.mapped());
    lock.lock();
    writing_ = false;
    outcomes_.push_back({std::move(handedOut.key()), error});
    if (idle()) written_.notify_all();
  }
}

}  // namespace ladle
