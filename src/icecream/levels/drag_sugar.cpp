#include "icecream/levels/drag_sugar.h"

#include <algorithm>
#include <cmath>

#include "icecream/app.h"
#include "icecream/game.h"
#include "icecream/gm.h"
#include "icecream/sound_manager.h"

namespace ladle::icecream {
namespace {

constexpr double kSpoonfuls = 3;
constexpr double kOffStage = 5000;  // where the spoon starts, so that it glides in
// How far right of where it waits the empty spoon goes, level, to dip into the bag's mouth; and how far its picture
// turns, handle up, over the last tenth of the way, so that its bowl, passing over the bag's rim, sinks into the mouth.
constexpr double kRefillReach = 500;
constexpr double kDipTurn = -30;
constexpr double kDipTurnShare = 0.1;
constexpr double kTurnShare = 0.3;  // of the way to its turn each update, so that a spoon picked up mid-dip levels out
constexpr int kNear = 10;
constexpr double kFollowShare = 1.0 / 7;
constexpr int kFarthestFromSpot = 150;
constexpr Point kLeaveTo{2000, 384};
constexpr double kLeaveShare = 1.0 / 20;
constexpr int kFull = 1;
constexpr int kEmpty = 2;

constexpr int kPickUp = 9;
constexpr int kPutDown = 10;
constexpr int kPour = 16;
constexpr int kGuard = 5;
constexpr int kFinalGuard = 3;

/// The final animation's frames on which something drops into the bowl.
struct Span {
  int from;
  int to;
};
constexpr Span kDrops[] = {{96, 104}, {131, 144}, {176, 184}};

}  // namespace

MiniGameDragSugar::MiniGameDragSugar(Node& container) : MiniGame(container, "icecream/level3/McMiniGameDragSugar") {
  setProStep(100 / kSpoonfuls);
  Clip& spoon = mc().child("spoon");
  start_ = spoon.position();
  Clip& bowl = mc().child("mskBowl");
  target_ = std::make_unique<MskSpoon>(mc().child("mskSpoon"), bowl.x(), bowl.y());
  spoon.setX(kOffStage);
  showBagFront(false);
  mc().child("ten").setVisible(false);
  bowl.setVisible(false);
  placeLead();
  setState([this] { stateGame(); });
}

void MiniGameDragSugar::stateGame() {
  Clip& spoon = mc().child("spoon");
  Clip& spot = mc().child("mskSpoon");
  if (drag_) {
    target_->upd();
    mc().child("ten").child("alph").setPosition(spot.position());
    goX_ = Game::INS().xm();
    goY_ = Game::INS().ym();
  } else {
    goX_ = static_cast<int>(start_.x);
    goY_ = static_cast<int>(start_.y);
    if (spoon.currentFrame() == kEmpty) {
      // Full again once it is over the bag's mouth, whatever its height, and so it heads back with its spoonful.
      goX_ += static_cast<int>(kRefillReach);
      if (std::abs(spoon.x() - goX_) < kNear) spoon.gotoAndStop(kFull);
    } else if (GM::pdis(spoon.x(), spoon.y(), start_.x, start_.y) < kNear) {
      refilling_ = false;
    }
  }
  moveSpoon({double(goX_), double(goY_)}, kFollowShare);
  tiltSpoon();
  showBagFront(refilling_);
  if (drag_ && GM::pdis(spoon.x(), spoon.y(), spot.x(), spot.y()) > kFarthestFromSpot) mUp();
  placeLead();
}

void MiniGameDragSugar::moveSpoon(Point goal, double share) {
  Clip& spoon = mc().child("spoon");
  spoon.setPosition(spoon.position() + (goal - spoon.position()) * share);
}

void MiniGameDragSugar::tiltSpoon() {
  Clip& spoon = mc().child("spoon");
  const Point dip{start_.x + kRefillReach, start_.y};
  const double near = 1 - GM::pdis(spoon.x(), spoon.y(), dip.x, dip.y) / (kRefillReach * kDipTurnShare);
  const double turn = refilling_ ? kDipTurn * std::clamp(near, 0.0, 1.0) : 0;
  Clip& picture = spoon.child("dip");
  picture.setRotation(picture.rotation() + (turn - picture.rotation()) * kTurnShare);
}

// The bag's front, drawn over the spoon, is the same picture as the bag beneath it, so showing and hiding it changes
// nothing but whether the spoon may sink into the bag: only on its own trip to the bag and back. A held spoon, or one
// leaving at the end, stays in front.
void MiniGameDragSugar::showBagFront(bool shown) { mc().child("bagFront").setVisible(shown); }

void MiniGameDragSugar::placeLead() {
  Clip& lead = mc().child("lead");
  const Clip& spoon = mc().child("spoon");
  const bool waiting =
      !drag_ && spoon.currentFrame() == kFull && GM::pdis(spoon.x(), spoon.y(), start_.x, start_.y) < kNear;
  // Once the spot heads for the bowl it may circle there without ever quite stopping, so the hint lets go as soon as
  // the spot is on its way home and the spoon is over the bowl: a release then always pours.
  const bool leading = drag_ && target_->speed() > 0 && !(target_->headsHome() && spoonOverBowl());
  lead.setVisible(waiting || leading);
  lead.setPosition(drag_ ? mc().child("mskSpoon").position() : spoon.position());
}

bool MiniGameDragSugar::spoonOverBowl() {
  const Clip& spoon = mc().child("spoon");
  const double scale = Main::INS().sclY();
  return mc().child("mskBowl").hitsShape({spoon.x() * scale, spoon.y() * scale});
}

void MiniGameDragSugar::mDown() {
  // The whole level is play until the last spoonful is in.
  if (drag_ || pro() >= 100 || !GM::hitM(mc().find("spoon"))) return;
  SoundManager::INS().sfx(kPickUp, kGuard);
  goX_ = Game::INS().px;
  goY_ = Game::INS().py;
  target_->visibleMc(true);
  mc().child("ten").setVisible(true);
  drag_ = true;
  refilling_ = false;
}

void MiniGameDragSugar::mUp() {
  if (!drag_) return;
  SoundManager::INS().sfx(kPutDown, kGuard);
  target_->visibleMc(false);
  mc().child("ten").setVisible(false);
  drag_ = false;
  if (!spoonOverBowl()) return;
  Clip& spoon = mc().child("spoon");
  SoundManager::INS().sfx(kPour, kGuard);
  proPlus();
  spoon.gotoAndStop(kEmpty);
  refilling_ = true;
  mc().child("bowl").child("sugarIn").gotoAndStop(1 + static_cast<int>(std::lround(pro() / (100 / kSpoonfuls))));
}

void MiniGameDragSugar::stateFinal() {
  const int frame = mc().currentFrame();
  for (const Span& drop : kDrops) {
    if (frame >= drop.from && frame <= drop.to) SoundManager::INS().sfx(kPutDown, kFinalGuard);
  }
  mc().child("lead").setVisible(false);
  showBagFront(false);
  moveSpoon(kLeaveTo, kLeaveShare);
  MiniGame::stateFinal();
}

void MiniGameDragSugar::free() {
  mc().child("mskSpoon").stop();
  MiniGame::free();
}

}  // namespace ladle::icecream
