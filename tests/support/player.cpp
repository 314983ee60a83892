/*
 * Plays the game by finding the topmost visible hint and turning its symbol into finger strokes or
 * device readings. `playUntil` loops over `copyHint`, which looks at a new hint before `copy`
 * picks the gesture. Gestures are built from `press`, `slideTo`, `release` and `lean`, which pass
 * frames through `wait`, so the frame count drives the time limits. A limit that runs out throws
 * an error that tells what is on the stage.
 */
#include "support/player.h"

#include <numbers>
#include <ranges>

#include "display/runtime.h"
#include "shell/tip.h"

namespace ladle {
namespace {

constexpr double kStride = 22;  // stage units a move, two moves a frame
constexpr double kLeanPerFrame = 0.12;
constexpr double kFullLean = 0.85;
constexpr int kLookFrames = 12;  // before copying a new hint
constexpr int kLongestWithoutHint = 30 * kFramesPerSecond;
constexpr int kLongestPlay = 30 * 60 * kFramesPerSecond;
constexpr int kLongestFollow = 30 * kFramesPerSecond;
constexpr int kLongestAtOneHint = 120 * kFramesPerSecond;

bool shows(const Node& node) { return node.visible() && node.alpha() > 0 && !node.gone(); }

// Children are searched from last to first, so a later sibling wins over an earlier one. A node
// that does not show rules out everything beneath it.
Clip* topmostHint(Node& node) {
  if (!shows(node)) return nullptr;
  if (auto* tip = dynamic_cast<TIP*>(&node)) return tip;
  for (const auto& child : node.children() | std::views::reverse) {
    if (Clip* tip = topmostHint(*child)) return tip;
  }
  return nullptr;
}

/// The long clips on the stage with their frames, which is enough to tell where the game stands.
std::string whereabouts(const Node& node) {
  std::string text;
  const auto* clip = dynamic_cast<const Clip*>(&node);
  if (clip && !clip->name().empty() && clip->totalFrames() > 1 && !dynamic_cast<const TIP*>(clip)) {
    text = " " + clip->name() + "=" + std::string(clip->symbol()) + "@" + std::to_string(clip->currentFrame());
  }
  for (const auto& child : node.children()) text += shows(*child) ? whereabouts(*child) : "";
  return text;
}

[[noreturn]] void giveUp(const std::string& why) {
  throw std::runtime_error(why + "; on stage:" + whereabouts(stage()));
}

}  // namespace

Clip* Player::find(std::string_view path) {
  for (const auto& root : stage().children()) {
    if (Clip* found = root->find(path)) return found;
  }
  return nullptr;
}

int Player::hostFrame() {
  const Clip* host = find("main");
  return host ? host->currentFrame() : 0;
}

// A node is seen only if it and all its ancestors show. The climb reaches null past the root when
// none of them is hidden.
bool Player::sees(std::string_view path) {
  const Node* node = find(path);
  if (!node) return false;
  while (node && shows(*node)) node = node->parent();
  return !node;
}

Clip* Player::hint() { return topmostHint(stage()); }

Clip* Player::hint(Node& in) { return topmostHint(in); }

int Player::handsSeen(const Node& node) {
  if (!shows(node)) return 0;
  if (dynamic_cast<const TIP*>(&node)) return 1;
  int hands = 0;
  for (const auto& child : node.children()) hands += handsSeen(*child);
  return hands;
}

// Tries 49 places in the part of the bounds that lies on the stage, the middle first. A place
// counts only if the pointer's target there is the node or lies within it, so a covering object
// rules it out.
Point Player::pointOn(const Node& node) {
  const Rect box = node.stageBounds().intersection(kStageArea);
  for (const double across : {0.5, 0.35, 0.65, 0.2, 0.8, 0.08, 0.92}) {
    for (const double down : {0.5, 0.35, 0.65, 0.2, 0.8, 0.08, 0.92}) {
      const Point point{box.x + box.width * across, box.y + box.height * down};
      if (node.contains(pointer().targetAt(point))) return point;
    }
  }
  giveUp("no finger can reach '" + node.name() + "'");
}

void Player::wait(int frames) {
  for (int i = 0; i < frames; ++i, ++frames_) {
    hands_.tick();
    if (onFrame) onFrame();
  }
}

// The goal is tested before each frame and once more after the last, so reaching it on exactly the
// last frame still counts.
void Player::waitUntil(const Goal& goal, int mostFrames) {
  for (int i = 0; !goal(); ++i) {
    if (i == mostFrames) giveUp("waited in vain");
    wait(1);
  }
}

void Player::playUntil(const Goal& goal) {
  const long start = frames_;
  long sameSince = frames_;
  Ref<Clip> same;
  while (!goal()) {
    if (hint() != same.get()) {
      same = hint();
      sameSince = frames_;
    }
    // This shorter limit also guards the next check: a null `same` throws here, so the longer
    // limit can read its symbol.
    if (!same && frames_ - sameSince > kLongestWithoutHint) giveUp("the game waits without a hint");
    if (frames_ - sameSince > kLongestAtOneHint)
      giveUp("copying the hint '" + std::string(same->symbol()) + "' leads nowhere");
    if (frames_ - start > kLongestPlay) giveUp("the game goes round in circles");
    if (copyHint()) continue;
    // Reached only when no hint shows. A moment played in its own way restarts the wait for a
    // hint; otherwise the device is levelled, which passes a frame.
    if (ownWay && ownWay()) {
      sameSince = frames_;
    } else {
      lean(0);
    }
  }
}

// A hint seen for the first time is not copied in that call, although the result is true. The next
// call copies it if it is still the topmost.
bool Player::copyHint() {
  const Ref<Clip> shown = hint();
  if (!shown) return false;
  if (shown.get() == lastHint_.get()) {
    copy(*shown);
    return true;
  }
  // A hint that calls for the other tilt is followed at once; anything else is looked at first, with a level device.
  const bool steering = lastHint_ && lastHint_->symbol().starts_with("tilt") && shown->symbol().starts_with("tilt");
  lastHint_ = shown;
  for (int i = 0; !steering && i < kLookFrames; ++i) lean(0);
  // The hint may have gone during the look, so it is tested again before it is reported.
  if (!steering && shown && onHint) onHint(*shown);
  return true;
}

// The hint's symbol names the gesture. A kind that no test here matches is dragged between the
// hint's children `from` and `to`, so it must have both.
void Player::copy(Clip& hint) {
  const std::string_view kind = hint.symbol();
  const auto mark = [&](const char* name) { return hint.toStage(hint.child(name).position()); };
  if (kind == "tilt_left") return lean(kFullLean);
  if (kind == "tilt_right") return lean(-kFullLean);
  if (kind == "shake") return shake();
  if (kind == "circle") return circle(hint);
  if (kind == "tap") return tap(hint.toStage({}));
  if (kind == "pinch") {
    hands_.pinch(hint.child("to").x() > hint.child("from").x() ? 1.05 : 0.95);
    return wait(1);
  }
  const Ref<Clip> shown = hint;
  if (kind == "follow") {
    press(hint.toStage({}));
    // The finger chases the hint as it moves, until another hint is topmost, the hint goes or the
    // limit runs out. `Player::` is needed because the parameter hides the method's name.
    for (int i = 0; i < kLongestFollow && shown && shown.get() == Player::hint(); ++i) slideTo(shown->toStage({}));
    return release();
  }
  if (kind == "hold") {
    press(hint.toStage({}));
    for (int i = 0; i < 10 * kFramesPerSecond && shown; ++i) wait(1);
    return release();
  }
  const Point from = mark("from");
  const Point to = mark("to");
  if (kind == "flick") return flick(from, to);
  if (kind != "rub") return drag(from, to);
  press(from);
  // At most six strokes, going to `to` and back to `from` in turn.
  for (int i = 0; i < 6 && shown && shown.get() == Player::hint(); ++i) slideTo(i % 2 == 0 ? to : from);
  release();
}

// The circle is drawn in the hint's own space and mapped to the stage, so the hint's scaling and
// rotation apply. Matrix and radius are taken before the press, since the hint may go while the
// finger moves. Three laps of 36 steps make 108 moves of 10 degrees, at two moves a frame 54
// frames.
void Player::circle(const Clip& hint) {
  constexpr int kStepsPerLap = 36;
  const Ref<const Clip> shown = hint;
  const Matrix toStage = hint.stageMatrix();
  const Point radius = hint.child("to").position();
  press(toStage.map(Point{radius.x, 0}));
  for (int i = 1; i <= 3 * kStepsPerLap && shown; ++i) {
    const double angle = 2 * std::numbers::pi * i / kStepsPerLap;
    finger_ = toStage.map(Point{radius.x * std::cos(angle), radius.y * std::sin(angle)});
    hands_.move(finger_);
    if (i % 2 == 0) wait(1);
  }
  release();
}

void Player::shake() {
  for (const Reading reading : {Reading{0.9, -0.9, 0.3}, Reading{0.9, 1.6, -0.8}, Reading{}}) {
    hands_.accel(reading);
    wait(2);
  }
  // The last reading was the default one, so the next `lean` must start from level and not from
  // the tilt before the shake.
  lean_ = 0;
}

// The tilt changes by at most 0.12 a frame, so going from level to 0.85 takes eight calls. The
// second component keeps the reading's length at 1 g: a lean of 0.6 gives 0.8. `towards` must stay
// between -1 and 1 for the root to exist.
void Player::lean(double towards) {
  lean_ += std::clamp(towards - lean_, -kLeanPerFrame, kLeanPerFrame);
  hands_.accel({lean_, std::sqrt(1 - lean_ * lean_), 0});
  wait(1);
}

void Player::tap(Point point) {
  press(point);
  release();
}

void Player::tap(std::string_view path) {
  if (!sees(path)) giveUp("there is no '" + std::string(path) + "' to tap");
  tap(pointOn(*find(path)));
}

void Player::drag(Point from, Point to) {
  press(from);
  slideTo(to);
  // The finger rests for a frame at the end before it lets go, unlike in `flick`, where the whole
  // way is one move.
  wait(1);
  release();
}

void Player::flick(Point from, Point to) {
  press(from);
  finger_ = to;
  hands_.move(to);
  wait(1);
  release();
}

// `finger_` remembers the last place, from which `slideTo` sets out and where `release` lets go.
void Player::press(Point point) {
  finger_ = point;
  hands_.press(point);
  wait(2);
}

void Player::slideTo(Point point) {
  const Point from = finger_;
  // A way of 50 units takes int(50 / 22) + 1 = 3 moves over two frames. A way of zero still makes
  // one move and passes one frame, so loops that call this for a resting target advance.
  const int moves = static_cast<int>(distance(from, point) / kStride) + 1;
  for (int i = 1; i <= moves; ++i) {
    finger_ = from + (point - from) * (1.0 * i / moves);
    hands_.move(finger_);
    if (i % 2 == 0 || i == moves) wait(1);
  }
}

void Player::release() {
  hands_.release(finger_);
  wait(1);
}

}  // namespace ladle
