#pragma once

#include "display/hooks.h"
#include "scenes/flow/gestures/options.h"

namespace ladle {

class Scene;

/// Something a scene waits for. It arms itself when it is made, and disarms itself when it is done.
class Gesture {
 public:
  explicit Gesture(Scene& scene);
  virtual ~Gesture() = default;

  /// Ends the waiting without moving the scene on.
  void disarm();

 protected:
  /// Undoes what arming did beyond hooking listeners.
  virtual void release() {}
  void finish(const Cue& sound = {}, const gesture::Action& then = {}, bool playsOn = true);
  bool armed() const { return armed_; }

  Scene& scene_;
  Hooks hooks_;

 private:
  bool armed_ = true;
};

}  // namespace ladle
