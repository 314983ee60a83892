/*
 * Runs work and, once the outermost call has ended, empties two shared lists: calls put off and
 * objects kept for later release. `depth` counts the calls in progress, so a nested `run` or
 * `settle` leaves the lists to the outer one.
 */
#include "display/turn.h"

#include <deque>
#include <exception>
#include <utility>
#include <vector>

namespace ladle::turn {
namespace {

int depth = 0;
std::deque<std::function<void()>> queued;
std::vector<std::shared_ptr<void>> buried;
std::function<void(std::string_view)> faultHandler;

struct Inside {
  Inside() { ++depth; }
  ~Inside() { --depth; }
};

void attempt(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    if (!faultHandler) throw;
    faultHandler(error.what());
  }
}

}  // namespace

void run(const std::function<void()>& work) {
  {
    const Inside inside;
    attempt(work);
  }
  settle();
}

void afterwards(std::function<void()> work) { queued.push_back(std::move(work)); }

void bury(std::shared_ptr<void> object) { buried.push_back(std::move(object)); }

void settle() {
  if (depth > 0) return;
  const Inside inside;
  // Queued work goes first, also work that a destructor adds, so a batch of objects is let go only
  // when no call is waiting.
  while (!queued.empty() || !buried.empty()) {
    if (queued.empty()) {
      // Destructors may bury more, so the list is emptied before any of them runs.
      std::exchange(buried, {}).clear();
    } else {
      const auto work = std::move(queued.front());
      queued.pop_front();
      attempt(work);
    }
  }
}

void setFaultHandler(std::function<void(std::string_view)> handler) { faultHandler = std::move(handler); }

}  // namespace ladle::turn
