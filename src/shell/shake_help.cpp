/*
 * Leans a held clip once a frame by a damped spring: a rest point chases the clip's x, and the
 * speed of that chase sets the angle.
 */
#include "shell/shake_help.h"

#include <cmath>

#include "display/runtime.h"
#include "shell/tool.h"

namespace ladle {
namespace {

constexpr double kPull = 0.8;
constexpr double kSpeedKept = 0.4;
constexpr double kSpeedAtHalfLean = 35;  ///< the speed at which the clip leans by 45 degrees

}  // namespace

ShakeHelp& ShakeHelp::getInstance() { return runtime().service<ShakeHelp>(); }

void ShakeHelp::setShakeData(Node& clip) {
  dispose();
  clip_ = clip;
  restX_ = clip.x();
  swinging_.onTick([this] { swing(); });
}

void ShakeHelp::stop() {
  swinging_.clear();
  clip_ = {};
}

void ShakeHelp::dispose() {
  if (clip_) clip_->setRotation(0);
  stop();
}

void ShakeHelp::swing() {
  if (!clip_ || !clip_->onStage()) return;
  // From rest, a clip moved 10 units and then held gives speeds 8, 4.8 and -0.32, the rest point
  // passing it at 12.8.
  speed_ = (clip_->x() - restX_) * kPull + speed_ * kSpeedKept;
  restX_ += speed_;
  // Speed 0 gives 90 - 90 = 0 degrees, and speed 35 gives 135 - 90 = 45.
  clip_->setRotation(MathUtils::deg(std::atan2(kSpeedAtHalfLean, -speed_)) - 90);
}

}  // namespace ladle
