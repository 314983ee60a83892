#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace ladle {

/// The most threads that work side by side on a frame's drawings. Each holds a drawing's scratch memory while it
/// works, so more would cost more memory than they save time.
constexpr unsigned kMostSideBySide = 4;

/// The cores there are, asked once: the answer is read from the system, and the compositor asks on every frame.
inline unsigned coresToHelp() {
  static const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  return cores;
}

/// Runs `work(i)` for every i below `count`, on as many threads as there are cores to help, and returns when all
/// are done. Each i must touch only what is its own. The first failure is thrown again here.
template <class Work>
void sideBySide(std::size_t count, const Work& work) {
  const std::size_t threads = std::min<std::size_t>({count, kMostSideBySide, coresToHelp()});
  std::atomic<std::size_t> next = 0;
  std::atomic_flag failed;
  std::exception_ptr failure;
  const auto worker = [&] {
    for (std::size_t i = next++; i < count; i = next++) {
      try {
        work(i);
      } catch (...) {
        if (!failed.test_and_set()) failure = std::current_exception();
      }
    }
  };
  {
    std::vector<std::jthread> helpers;
    for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(worker);
    worker();
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace ladle
