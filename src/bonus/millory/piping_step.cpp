#include "bonus/millory/piping_step.h"
#include "bonus/kit/effects.h"

#include <algorithm>
#include <ranges>

#include "bonus/kit/bonus_play.h"
#include "bonus/millory/piping_bag.h"
#include "display/runtime.h"
#include "framework/bus.h"
#include "platform/chance.h"

namespace ladle {
namespace {

using namespace effect;

constexpr int kPipeGuard = 4;
constexpr int kMarked = 2;
constexpr int kFilling = 3;
constexpr int kEmptying = 22;
constexpr int kEndDelay = 22;  // frames, 0.75 s: the last rosette is seen before the menu
constexpr int kKnockedOff = 2;

template <class T>
T takeAt(std::vector<T>& list, std::size_t index) {
  T taken = list[index];
  list.erase(list.begin() + static_cast<long>(index));
  return taken;
}

std::size_t drawIndex(std::size_t size) {
  return std::min(size - 1, static_cast<std::size_t>(platform().chance().fraction() * static_cast<double>(size)));
}

}  // namespace

void PipingStep::play(Clip& main) {
  clip_ = main.find("stepMC");
  if (!clip_) return;
  starPipe_ = clip_->find("p1");
  roundPipe_ = clip_->find("p2");
  cells_ = clip_->find("cont");
  if (cells_) {
    for (const auto& child : cells_->children() | std::views::reverse) {
      if (auto* cell = dynamic_cast<Clip*>(child.get())) remaining_.emplace_back(*cell);
    }
  }
  hooks_.onTick([this] { tick(); });
  if (starPipe_) hooks_.on(*starPipe_, events::kPress, [this] { pipe(Nozzle::Star); });
  if (roundPipe_) hooks_.on(*roundPipe_, events::kPress, [this] { pipe(Nozzle::Round); });
  chooseCell();
}

void PipingStep::chooseCell() {
  if (remaining_.empty()) {
    endIn_ = kEndDelay;
    return showWanted(false);
  }
  cell_ = takeAt(remaining_, drawIndex(remaining_.size()));
  if (!cell_) return chooseCell();
  colour_ = nozzleOf(*cell_);
  // A place knocked off a moment ago may still be emptying: it is marked afresh.
  if (cell_->currentFrame() >= kFilling) {
    cell_->gotoAndStop(kMarked);
  } else {
    cell_->nextFrame();
  }
  showHint();
}

void PipingStep::showWanted(bool shown) {
  for (const Nozzle nozzle : {Nozzle::Star, Nozzle::Round}) {
    if (Clip* badge = pipeOf(nozzle) ? pipeOf(nozzle)->find("want") : nullptr) {
      badge->setVisible(shown && nozzle == colour_);
    }
  }
}

void PipingStep::showHint() {
  showWanted(true);
  for (const Ref<Clip>& pipe : {starPipe_, roundPipe_}) {
    if (Clip* hint = pipe ? pipe->find("hd") : nullptr) hint->setVisible(false);
  }
  if (hints_ <= 0) return;
  --hints_;
  if (Clip* pipe = pipeOf(colour_)) {
    if (Clip* hint = pipe->find("hd")) hint->setVisible(true);
  }
}

void PipingStep::pipe(Nozzle nozzle) {
  if (endIn_ > 0 || !cell_) return;
  if (nozzle == colour_) {
    game_.sfx(kPolish, kPipeGuard);
    game_.sfx(kFoam, kPipeGuard);
    if (errors_ == 0) {
      game_.bus().send(GameType::PROGRESS_STEP);
    } else {
      --errors_;
    }
    wait(*cell_);
    filled_.push_back(cell_);
    chooseCell();
    return flyWaiting();
  }
  game_.sfx(kWrong, kPipeGuard);
  if (Clip* pressed = pipeOf(nozzle)) piping_bag::refuse(*pressed);
  for (int i = 0; i < kKnockedOff && !filled_.empty(); ++i) {
    ++errors_;
    hints_ = 1;
    showHint();
    Ref<Clip> knocked = takeAt(filled_, drawIndex(filled_.size()));
    remaining_.push_back(knocked);
    if (!knocked) continue;
    // A place whose bag had not left its glass yet loses its bag with its rosette.
    if (knocked.get() == waiting_.get()) waiting_ = {};
    sendBagHome(knocked.get());
    knocked->gotoAndPlay(kEmptying);
  }
}

/// Sends the waiting place's bag on its way once the other bag is home: the bag over the cake hops on from where
/// it is, and one in its glass flies out.
void PipingStep::flyWaiting() {
  if (Clip* cell = waiting_.get()) {
    const Nozzle nozzle = nozzleOf(*cell);
    if (Clip* other = tripOut(nozzle == Nozzle::Star ? Nozzle::Round : Nozzle::Star)) {
      piping_bag::sendHome(*other);
      return showBags();
    }
    Clip* out = tripOut(nozzle);
    if (Clip* trip = cell->find("bag")) {
      if (out && trip != out) {
        hop_.start(*out, *trip);
      } else {
        hideTripsHome(nozzle);
        trip->setVisible(true);
        trip->gotoAndPlay(1);
      }
    }
    waiting_ = {};
  }
  showBags();
}

/// Pipes a pressed place at once, its bag kept unseen in the glass until `flyWaiting` sends it out. A place
/// pressed for while another still waits keeps its rosette and loses its bag: the child is quicker than the bag,
/// and one bag goes out, to the newest place.
void PipingStep::wait(Clip& cell) {
  if (cell.currentFrame() < kFilling) cell.gotoAndPlay(kFilling);
  if (Clip* trip = cell.find("bag")) trip->gotoAndStop(trip->totalFrames());
  waiting_ = cell;
}

PipingStep::Nozzle PipingStep::nozzleOf(const Clip& cell) {
  return dynamic_cast<const McX*>(&cell) ? Nozzle::Star : Nozzle::Round;
}

Clip* PipingStep::pipeOf(Nozzle nozzle) const { return (nozzle == Nozzle::Star ? starPipe_ : roundPipe_).get(); }

/// A bag still over the cake goes home before the next one pipes, so that only one ever does.
void PipingStep::sendBagHome(Clip* cell) {
  if (Clip* trip = cell ? cell->find("bag") : nullptr) piping_bag::sendHome(*trip);
}

/// Each bag is seen once: in its glass, or on its trip over the cake.
void PipingStep::showBags() {
  for (const Nozzle nozzle : {Nozzle::Star, Nozzle::Round}) {
    if (Clip* pipe = pipeOf(nozzle)) piping_bag::standInGlass(*pipe, tripOut(nozzle) == nullptr);
  }
}

/// The trip of the bag with this nozzle while it is over the cake; none while the bag stands in its glass.
Clip* PipingStep::tripOut(Nozzle nozzle) const {
  for (Clip* trip : tripsOf(nozzle)) {
    if (piping_bag::underWay(*trip)) return trip;
  }
  return nullptr;
}

void PipingStep::hideTripsHome(Nozzle nozzle) const {
  for (Clip* trip : tripsOf(nozzle)) {
    if (!piping_bag::underWay(*trip)) trip->setVisible(false);
  }
}

std::vector<Clip*> PipingStep::tripsOf(Nozzle nozzle) const {
  std::vector<Clip*> trips;
  if (!cells_) return trips;
  for (const auto& child : cells_->children()) {
    auto* cell = dynamic_cast<Clip*>(child.get());
    Clip* trip = cell ? cell->find("bag") : nullptr;
    if (trip && nozzleOf(*cell) == nozzle) trips.push_back(trip);
  }
  return trips;
}

void PipingStep::tick() {
  hop_.tick();
  flyWaiting();
  if (endIn_ <= 0) return;
  if (--endIn_ > 0) return;
  dispose();
  game_.bus().send(GameType::MENU_CHANGE);
}

void PipingStep::dispose() {
  hooks_.clear();
  hop_ = {};
  clip_ = {};
  starPipe_ = {};
  roundPipe_ = {};
  cell_ = {};
  cells_ = {};
  remaining_.clear();
  filled_.clear();
  waiting_ = {};
}

}  // namespace ladle
