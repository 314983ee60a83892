#include "icecream/levels/drop_ice_cream.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "icecream/game.h"
#include "icecream/sound_manager.h"

namespace ladle::icecream {
namespace {

constexpr const char* kDropSymbol = "icecream/level14/McCreamDrop";
constexpr const char* kAimHint = "railUp.rail.mod.aimHint";  // the tapping hand, carried on the nozzle
constexpr int kNoScoop = 8;                                  // the drop's frame without a scoop
constexpr double kScoops = 42;                               // six a cup
constexpr double kTwoPi = 6.28;

/// How fast the machine rolls along its beam, the beam rises and sinks, and the cup sways, for each cup in turn.
struct CupPace {
  int rail;
  int railUp;
  double cup;
};
constexpr std::array<CupPace, 7> kPaces{
    {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 6, 0}, {4, 10, 0}, {5, 15, 0.1}, {6, 20, 0.2}}};

// The cup's way, in design units: in from the left to the middle of the counter, off to the right when full.
constexpr double kCupStart = -1000;
constexpr double kCupOff = 2000;
constexpr double kCupGone = 1500;
constexpr double kCupAim = 730;  // it heads a little past its place, and stops on the way
constexpr double kCupPlace = 710;
constexpr double kCupSettled = 5;
constexpr double kCupSway = 150;
constexpr double kCupEase = 5;
// At the end the last cup goes back to stand in the middle of the row of all seven, as large as the others.
constexpr double kRowY = 390;
constexpr double kRowSize = 0.4;

constexpr int kRailMiddle = 52;  // the rail's frame with the nozzle over the cup's place
constexpr int kRailEnd = 100;
// The beam turns back past these heights: the drawing keeps the machine on the screen at the top and its nozzle
// above five scoops heaped in the tallest cup at the bottom, the overshoot of the fastest beam included.
constexpr double kLiftTop = 30;
constexpr double kLiftBottom = 400;
constexpr double kLiftAway = 14;  // the machine goes up once every cup is full

// Where a scoop starts, from the gauge's place inside the machine on its rail: the nozzle's mouth.
constexpr double kNozzleX = 700;
constexpr double kNozzleY = 150;
constexpr double kFall = 30;
constexpr double kOffBottom = 800;
constexpr double kCaught = 3000;
// Where the tapping hint reaches, from its fingertip, with room to spare: the top of its ring and the top and bottom
// of its hand, on the right.
constexpr std::array<Point, 3> kAimHand{Point{200, -90}, Point{200, 20}, Point{200, 130}};
constexpr int kLookAhead = 40;  // updates a scoop may fall before it is sure to have missed
// A scoop that misses lands where the cups stand on the counter, and splats there instead of falling through it.
constexpr double kCounter = 703;
constexpr double kScoopFoot = 48;  // the bottom of a falling scoop, below its origin
constexpr int kSplatFrom = 2;
// The fall line's first dot, below the nozzle's mouth, and how many it has at most.
constexpr double kFirstDot = 40;
constexpr int kDotsMost = 24;

// The machine is drawn larger while the beam keeps its height than on a beam that rises and sinks, where it must stay
// on the screen at the top; as the beam starts it goes an eighth of the way to its new size each update.
constexpr double kResize = 8;
constexpr double kBeamAboveWindow = 24;  // in the machine's drawing, from its window's middle

constexpr int kGaugeFrames = 99;
constexpr int kSqueeze = 24;
constexpr int kLand = 25;
constexpr int kFull = 26;

}  // namespace

MiniGameDropIceCream::MiniGameDropIceCream(Node& container)
    : MiniGame(container, "icecream/level14/McMiniGameDropIceCream"), carried_(mc().child("carried")) {
  auto first = std::make_unique<CreamDrop>();
  Owned<Clip> made = createSymbol(kDropSymbol);
  dropBox_ = made->localBounds();
  first->mc = *made;
  first->spare = std::move(made);
  pool_.toPool(std::move(first));

  barSize_ = {nozzle().child<Node>("bar").scaleX(), nozzle().child<Node>("bar").scaleY()};
  if (const Clip* hint = mc().find(kAimHint)) hintAt_ = hint->position();
  resizeMachine();
  setProStep(100 / kScoops);
  cup().setX(kCupStart);
  rail().gotoAndStop(kRailMiddle);
  startCup();
  setState([this] { stateGame(); });
}

void MiniGameDropIceCream::startCup() {
  cup().setVisible(true);
  cup().gotoAndStop(cupNumber());
  cup().child("cream").gotoAndStop(1);
  // The cup now in use leaves the row of those waiting at the back of the counter.
  mc().child("waiting").gotoAndStop(cupNumber());
  if (Clip* hint = mc().find(kAimHint)) hint->gotoAndStop(cupNumber());
  // The machine shows the new cup's flavour in its dome, its window and the scoop at its nozzle.
  nozzle().child("body.stock").gotoAndStop(cupNumber());
  nozzle().child("bar.fill").gotoAndStop(cupNumber());
  nozzle().child("body.held.ball").gotoAndStop(cupNumber());
  nozzle().child("body.pull.cream").gotoAndStop(cupNumber());
  const CupPace& pace = kPaces.at(levelNow_);
  railSpd_ = pace.rail;
  railUpSpd_ = pace.railUp;
  cupSpd_ = pace.cup;
}

void MiniGameDropIceCream::stateGame() {
  moveCup();
  // A full cup carried to the back of the counter stays there, among those served before it.
  if (carried_.upd()) mc().child("served").gotoAndStop(++served_ + 1);
  moveLift();
  moveRail();
  size_ += ((railUpSpd_ == 0 ? kNearSize : 1) - size_) / kResize;
  resizeMachine();
  moveDrops(true);
  refill();
  showAim();
  showFall();
}

void MiniGameDropIceCream::moveCup() {
  Clip& shown = cup();
  switch (cupMoves_) {
    case CupMoves::ToRight:
      shown.setX(shown.x() + (kCupOff - shown.x()) / kCupEase);
      if (shown.x() > kCupGone) {
        shown.setX(kCupStart);
        ++levelNow_;
        startCup();
        cupMoves_ = CupMoves::FromLeft;
      }
      break;
    case CupMoves::FromLeft:
      shown.setX(shown.x() + (kCupAim - shown.x()) / kCupEase);
      if (std::abs(kCupPlace - shown.x()) < kCupSettled) {
        cupT_ = 0;
        cupMoves_ = CupMoves::Idle;
      }
      break;
    case CupMoves::Idle:
      cupT_ += cupSpd_;
      if (cupT_ > kTwoPi) cupT_ -= kTwoPi;
      shown.setX(kCupPlace + kCupSway * std::sin(cupT_));
      break;
  }
}

void MiniGameDropIceCream::moveLift() {
  Clip& lift = railUp();
  lift.setY(lift.y() - railUpSpd_ * railUpDir_);
  if (lift.onLastFrame()) {
    lift.gotoAndStop(1);
  } else {
    lift.nextFrame();
  }
  if (lift.y() < kLiftTop || lift.y() > kLiftBottom) railUpDir_ = -railUpDir_;
}

// The body and the gauge in its window grow about the window's middle, where the rail holds the machine; a scoop
// still starts where it did, now a little way up inside the longer nozzle, and comes out of its mouth.
// The beam rises with the machine's top, so that its wheels still ride on it, and the tapping hint keeps to the
// buttons beside the window.
void MiniGameDropIceCream::resizeMachine() {
  nozzle().child<Node>("body").setScale(size_);
  nozzle().child<Node>("bar").setScale(barSize_.x * size_, barSize_.y * size_);
  if (Clip* hint = mc().find(kAimHint)) hint->setPosition(hintAt_ * size_);
  railUp().child<Node>("beam").setY(-kBeamAboveWindow * nozzle().scaleX() * (size_ - 1));
}

void MiniGameDropIceCream::moveRail() {
  const int f = rail().currentFrame() + railDir_ * railSpd_;
  rail().gotoAndStop(f);
  if (f <= 1 || f >= kRailEnd) railDir_ = -railDir_;
  // The wheels turn on round, forwards or back as the machine rolls.
  Clip& wheels = nozzle();
  int g = wheels.currentFrame() + railDir_ * railSpd_;
  if (g <= 1) g += wheels.totalFrames();
  if (g >= wheels.totalFrames()) g -= wheels.totalFrames();
  wheels.gotoAndStop(g);
}

void MiniGameDropIceCream::moveDrops(bool catching) {
  const Node& mouth = cup().child<Node>("hitMask");
  for (auto it = falling_.begin(); it != falling_.end();) {
    CreamDrop& drop = **it;
    const double before = drop.mc->y();
    drop.mc->setY(before + kFall);
    if (catching && cupMoves_ == CupMoves::Idle && mouth.overlaps(*drop.mc)) catchDrop(drop);
    if (carried_.takes(*drop.mc)) drop.mc->setVisible(false);
    const double after = drop.mc->y();
    if (drop.mc->visible() && before + kScoopFoot < kCounter && after + kScoopFoot >= kCounter && after <= kOffBottom)
      splat(*drop.mc);
    if (drop.mc->y() <= kOffBottom) {
      ++it;
      continue;
    }
    std::unique_ptr<CreamDrop> done = std::move(*it);
    it = falling_.erase(it);
    done->spare = done->mc->detach();
    pool_.toPool(std::move(done));
  }
}

void MiniGameDropIceCream::splat(Clip& scoop) {
  // The scoop falls on unseen and goes back to the pool as any other; what shows is its splat on the counter.
  scoop.setVisible(false);
  Clip& landed = mc().child("splat");
  landed.setPosition({scoop.x(), kCounter});
  landed.gotoAndPlay(kSplatFrom);
  landed.child("blob").gotoAndStop(scoop.currentFrame());
}

void MiniGameDropIceCream::catchDrop(CreamDrop& drop) {
  cup().child("cream").nextFrame();
  drop.mc->setY(kCaught);
  proPlus();
  SoundManager::INS().sfx(kLand, 1);
  if (pro() < proNext_) return;
  proNext_ = (cupNumber() + 1) * 100.0 / 7 - proStep();
  SoundManager::INS().sfx(kFull, 1);
  cupMoves_ = CupMoves::ToRight;
  if (cupNumber() == levelAll_) {
    proPlus();
    return;
  }
  // The cup itself makes way for the next at once; what the child sees is the full cup carried off.
  carried_.carry(cup(), mc().child<Node>("served.at" + std::to_string(cupNumber())));
  cup().setVisible(false);
}

void MiniGameDropIceCream::refill() {
  mc().child("railUp.rail.mod.bar").gotoAndStop(1 + kGaugeFrames * drops_ / dropsMax_);
  if (drops_ >= dropsMax_) {
    dropsRecoveryNow_ = 0;
    return;
  }
  dropsRecoveryNow_ += dropsRecoverySpeed_;
  if (dropsRecoveryNow_ >= 1) {
    dropsRecoveryNow_ = 0;
    ++drops_;
    if (drops_ == 1) swellHeld();
  }
}

// The next scoop swells out of the nozzle, while the machine has one to give.
void MiniGameDropIceCream::swellHeld() {
  Clip& held = nozzle().child("body.held");
  held.setVisible(drops_ > 0);
  held.gotoAndPlay(1);
}

void MiniGameDropIceCream::mDown() {
  if (drops_ <= 0) return;
  --drops_;
  SoundManager::INS().sfx(kSqueeze, 1);
  nozzle().child("body.lever").gotoAndPlay(1);
  nozzle().child("body.pull").gotoAndPlay(1);
  swellHeld();
  std::unique_ptr<CreamDrop> drop = pool_.fromPool();
  if (!drop->mc) {
    Owned<Clip> made = createSymbol(kDropSymbol);
    drop->mc = *made;
    drop->spare = std::move(made);
  }
  // Under the machine, so that the scoop comes out of its nozzle rather than over its front.
  mc().add(std::move(drop->spare), railUp().depth());
  Clip& shown = *drop->mc;
  shown.ignorePointer();
  shown.setVisible(true);
  // Through the frame without a scoop, so that the scoop comes anew and swells out of the nozzle.
  shown.gotoAndStop(kNoScoop);
  shown.gotoAndStop(cupNumber());
  shown.setPosition(dropStart());
  falling_.push_back(std::move(drop));
}

Point MiniGameDropIceCream::dropStart() const {
  const Node& gauge = mc().child("railUp.rail.mod.bar");
  return {kNozzleX + gauge.x() + nozzle().x(), kNozzleY + gauge.y() + rail().y() + railUp().y()};
}

void MiniGameDropIceCream::showAim() {
  Clip* hint = mc().find(kAimHint);
  if (!hint) return;
  const GuiCtrl& gui = Game::INS().gui();
  // Up by a corner of the screen, a tap on the machine would press the overlay's button there instead.
  hint->setVisible(scoopWouldLand() && !gui.covers(hint->toStage({})));
  // The hand reaches down to the right of the spot; where a button of the overlay stands there, it reaches down to
  // the left instead, so that it never crowds under the button.
  hint->setScale(1, 1);
  const bool crowded = std::ranges::any_of(kAimHand, [&](Point reach) { return gui.covers(hint->toStage(reach)); });
  if (crowded) hint->setScale(-1, 1);
}

// The dots from the nozzle's mouth down to the counter, while the machine has a scoop to give and the cup stands
// ready for it.
void MiniGameDropIceCream::showFall() {
  Clip& line = mc().child("fallLine");
  const Point start = dropStart();
  line.setPosition(start);
  line.child<Node>("spot").setY(kCounter - start.y);
  const int dots = static_cast<int>(std::floor((kCounter - start.y - kFirstDot) / kFall)) + 1;
  line.setVisible(drops_ > 0 && dots > 0 && cupMoves_ == CupMoves::Idle);
  line.gotoAndStop(std::clamp(dots, 1, kDotsMost));
}

// Follows a scoop let go now down past the cup's mouth, with the cup swaying as it will.
bool MiniGameDropIceCream::scoopWouldLand() const {
  if (drops_ <= 0 || cupMoves_ != CupMoves::Idle) return false;
  const Rect mouth = cup().child<Node>("hitMask").stageBounds();
  const Point start = mc().toStage(dropStart());
  double phase = cupT_;
  for (int t = 1; t <= kLookAhead; ++t) {
    phase += cupSpd_;
    if (phase > kTwoPi) phase -= kTwoPi;
    const double sway = kCupPlace + kCupSway * std::sin(phase) - cup().x();
    const Rect scoop{start.x + dropBox_.x, start.y + dropBox_.y + kFall * t, dropBox_.width, dropBox_.height};
    const Rect there{mouth.x + sway, mouth.y, mouth.width, mouth.height};
    if (scoop.overlaps(there)) return true;
    if (scoop.y > there.bottom()) return false;
  }
  return false;
}

// The machine goes up and away, the last cup settles in the middle, and scoops still falling fall on.
void MiniGameDropIceCream::stateFinal() {
  if (Clip* hint = mc().find(kAimHint)) hint->setVisible(false);
  mc().child("fallLine").setVisible(false);
  railUp().setY(railUp().y() - kLiftAway);
  Clip& last = cup();
  last.setX(last.x() + (kCupPlace - last.x()) / kCupEase);
  // It goes back into the row only once the machine has risen above it, so that it never runs into the machine.
  if (railUp().y() < kLiftTop) {
    last.setY(last.y() + (kRowY - last.y()) / kCupEase);
    last.setScale(last.scaleX() + (kRowSize - last.scaleX()) / kCupEase);
  }
  moveDrops(false);
  MiniGame::stateFinal();
}

void MiniGameDropIceCream::free() {
  falling_.clear();
  pool_.free();
  MiniGame::free();
}

}  // namespace ladle::icecream
