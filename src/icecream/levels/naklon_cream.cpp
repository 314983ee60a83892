#include "icecream/levels/naklon_cream.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "icecream/game.h"
#include "icecream/sound_manager.h"

namespace ladle::icecream {
namespace {

constexpr double kPouringUpdates = 150;
constexpr double kDegreesPerG = 180;
constexpr int kLeastRot = -20;
constexpr double kTurnEase = 12;   // the carton turns a twelfth of the way to the tilt each update
constexpr double kGulpsFrom = 10;  // degrees past which the carton's timeline runs on
constexpr int kRewind = 2;
constexpr int kRewindAbove = 2;
constexpr int kEmptyAbove = 75;  // a frame of the carton's timeline past which it gulps and pours nothing
constexpr int kMilkFrames = 49;
constexpr double kMilkLow = 230;
constexpr double kMilkUp = 90;
constexpr int kPoursAbove = 40;
constexpr int kSoundsAbove = 39;
constexpr int kCream = 12;
constexpr int kCreamGuard = 15;
// The frames of the level's tilt hint: to pour, to set the tired jug upright, and none.
constexpr int kPourHint = 1;
constexpr int kUprightHint = 2;
constexpr int kNoHint = 3;
// The jug's back heel, from the corner it tips over on: leant away from the bowl, it rocks on this instead.
constexpr Point kHeel{-135, 0};
// Tipped over the bowl, the jug is lifted this much a degree, so that its body clears the bowl's rim as it pours.
constexpr double kLiftPerDegree = 1.2;

}  // namespace

MiniGameNaklonCream::MiniGameNaklonCream(Node& container)
    : MiniGame(container, "icecream/level8/McMiniGameNaklonCream"), home_(mc().child("bg").position()) {
  setProStep(100 / kPouringUpdates);
  setState([this] { stateGame(); });
  tilt_.setWaiting(true);
}

void MiniGameNaklonCream::stateGame() {
  // The jug turns with the device: tipped to the right, which reads as a negative x, it turns clockwise and pours
  // into the bowl on its right.
  const double tippedRight = -Game::INS().accelX.value_or(0);
  rot_ = std::clamp(static_cast<int>(tippedRight * kDegreesPerG), kLeastRot, rotMax_);
  pourUpdate(false);
}

void MiniGameNaklonCream::stateFinal() {
  tilt_.setWaiting(false);
  MiniGame::stateFinal();
  // The carton swings back upright while the final animation plays.
  rot_ = 0;
  pourUpdate(true);
}

void MiniGameNaklonCream::pourUpdate(bool finishing) {
  Clip& bg = mc().child("bg");
  const double rotation = bg.rotation() + (rot_ - bg.rotation()) / kTurnEase;
  bg.setRotation(rotation);
  stand(bg);
  if (rotation > kGulpsFrom) bg.nextFrame();
  if (rotation <= 0 && bg.currentFrame() > kRewindAbove) bg.gotoAndStop(bg.currentFrame() - kRewind);
  Clip& milk = bg.child("milk");
  // All the cream is out: neither a pour nor a hint shows while the jug swings back.
  milk.setVisible(!finishing);
  milk.gotoAndStop(std::max(1, 1 + static_cast<int>(kMilkFrames * rotation / rotMax_)));
  showHint(finishing, bg.currentFrame());
  if (bg.currentFrame() > kEmptyAbove) {
    milk.setY(kMilkLow);
  } else {
    milk.setY(kMilkUp);
    if (milk.currentFrame() > kPoursAbove && !finishing) proPlus();
  }
  if (milk.currentFrame() > kSoundsAbove) SoundManager::INS().sfx(kCream, kCreamGuard);
  // The stream from the spout, a frame for each angle like the pour, lies under the cream in the bowl that it runs
  // into; a tired jug pours none.
  const bool pouring = !finishing && bg.currentFrame() <= kEmptyAbove;
  if (Clip* stream = mc().find("stream")) stream->gotoAndStop(pouring ? milk.currentFrame() : 1);
  const int left = 1 + static_cast<int>(finishing ? 100 : pro());
  bg.child("milkPro").gotoAndStop(left);
  // The cream in the jug lies flat however far the jug is turned.
  if (Node* level = bg.find<Node>("milkPro.inside.depth.level")) level->setRotation(-rotation);
  // What has left the jug shows in the bowl.
  if (Clip* bowl = mc().find("bowlFill")) bowl->gotoAndStop(left);
}

// One hint holds until what it asks for is done: tip the jug while it has cream to pour, and once it has gulped, set
// it upright until it has wound all the way back. A hint that followed the jug's frames alone would ask for the
// pour again the moment the jug began to wind back, and it would gulp again at once.
void MiniGameNaklonCream::showHint(bool finishing, int bgFrame) {
  if (bgFrame > kEmptyAbove) tired_ = true;
  if (bgFrame <= kRewindAbove) tired_ = false;
  if (Clip* hint = mc().find("tiltHint")) hint->gotoAndStop(finishing ? kNoHint : tired_ ? kUprightHint : kPourHint);
}

// Tipped over the bowl, the jug turns about its front corner and is lifted as it turns, its stream with it; leant the
// other way, it rocks back on its heel, so it never sinks into the counter. Its shadow, one frame a degree, keeps under
// it.
void MiniGameNaklonCream::stand(Clip& bg) {
  const double leant = std::min(bg.rotation(), 0.0) * std::numbers::pi / 180;
  const double c = std::cos(leant);
  const double s = std::sin(leant);
  const Point heel{kHeel.x * bg.scaleX(), kHeel.y * bg.scaleY()};
  const double lift = kLiftPerDegree * std::max(bg.rotation(), 0.0);
  bg.setPosition({home_.x + heel.x - (heel.x * c - heel.y * s), home_.y + heel.y - (heel.x * s + heel.y * c) - lift});
  if (Clip* stream = mc().find("stream")) stream->setY(home_.y - lift);
  if (Clip* shadow = mc().find("jugShadow"))
    shadow->gotoAndStop(1 + static_cast<int>(std::lround(bg.rotation())) - kLeastRot);
}

}  // namespace ladle::icecream
