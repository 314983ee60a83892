/*
 * Counts ticks for one movement at a time and calls its frames, then its end.
 */
#include "display/tick_player.h"

#include <algorithm>

namespace ladle {

void TickPlayer::play(std::vector<Ref<const Node>> watched, int ticks, Frame frame, Done done) {
  stop();
  watched_ = std::move(watched);
  frame_ = std::move(frame);
  done_ = std::move(done);
  length_ = ticks;
  age_ = 0;
  playing_ = true;
  if (frame_) frame_(0);
  ticks_.onTick([this] { tick(); });
}

void TickPlayer::tick() {
  if (!std::ranges::all_of(watched_, [](const auto& node) { return static_cast<bool>(node); })) return stop();
  ++age_;
  // With `ticks` at 3, `frame` gets 0, 1 and 2 and the third tick calls `done`; with 0 or 1 the
  // first tick does.
  if (age_ < length_) {
    if (frame_) frame_(age_);
    return;
  }
  // What is done may begin the next movement: it is taken out first.
  Done done = std::move(done_);
  stop();
  if (done) done();
}

void TickPlayer::stop() {
  ticks_.clear();
  playing_ = false;
  watched_.clear();
  frame_ = {};
  done_ = {};
}

}  // namespace ladle
