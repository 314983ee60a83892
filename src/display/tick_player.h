#pragma once

#include <functional>
#include <vector>

#include "display/hooks.h"
#include "display/node.h"

namespace ladle {

/// Plays a movement written in code, one tick at a time, the way a timeline's frames are: `frame` is called at once
/// with age 0 and then once a tick with the ticks since, and when `ticks` have passed `done` is called in its place
/// and the movement ends. The nodes it moves are named as watched: should any of them go first, the movement ends
/// there and nothing more is called, so a movement never touches what has gone.
class TickPlayer {
 public:
  using Frame = std::function<void(int age)>;
  using Done = std::function<void()>;

  TickPlayer() = default;
  /// A player whose movements also end with an owner.
  explicit TickPlayer(const Lifetime::Watch& owner) : ticks_(owner) {}

  /// Begins a movement, ending any that still plays.
  void play(std::vector<Ref<const Node>> watched, int ticks, Frame frame, Done done = {});
  /// Ends a movement where it is; neither its frames nor its end are called again.
  void stop();
  bool playing() const { return playing_; }
  /// Ticks since the movement began.
  int age() const { return age_; }

 private:
  void tick();

  Hooks ticks_;
  std::vector<Ref<const Node>> watched_;
  Frame frame_;
  Done done_;
  int length_ = 0;
  int age_ = 0;
  bool playing_ = false;
};

}  // namespace ladle
