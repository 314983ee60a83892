/*
 * Turns a held press into heat on a gauge and earns progress while the gauge stays in its band.
 * The intro plays first and opens input when it stops. Each game update then moves the heat before
 * reading the gauge, and the final state runs the same model with new presses ignored.
 */
#include "icecream/levels/heat_in_zone.h"

#include <algorithm>

#include "icecream/sound_manager.h"

namespace ladle::icecream {
namespace {

constexpr double kUpdatesInBand = 150;
constexpr int kPlayFrame = 15;
constexpr int kCooling = 10;
constexpr int kHeatingUntil = 500;
constexpr double kHeating = 15;
constexpr double kCarryOver = 20;  // heat that the held press keeps adding, at its fullest
constexpr int kMostCarry = 99;
constexpr double kCarryFadeWhenDone = 0.9;
constexpr int kMostHeat = 1000;
constexpr int kBandFrom = 60;
constexpr int kBandTo = 80;
constexpr int kSizzle = 6;
constexpr int kSizzleGuard = 5;

}  // namespace

HeatInZone::HeatInZone(Node& container, std::string_view symbol) : MiniGame(container, symbol) {
  setProStep(100 / kUpdatesInBand);
  mc().child("com").setVisible(false);
  setState([this] { stateIntro(); });
}

void HeatInZone::stateIntro() {
  if (mc().currentFrame() < kPlayFrame) return;
  mc().stop();
  playing_ = true;
  setState([this] { stateGame(); });
}

void HeatInZone::stateGame() {
  heatModel(false);
  // Frames 60 to 80 correspond to a heat of 596 to 808 out of 1000.
  const int gauge = mc().child("heatPro").currentFrame();
  if (gauge >= kBandFrom && gauge <= kBandTo) proPlus();
}

void HeatInZone::stateFinal() {
  playing_ = false;
  heatModel(true);
  MiniGame::stateFinal();
}

void HeatInZone::heatModel(bool finishing) {
  if (Clip* pot = mc().find("pot")) pot->gotoAndStop(1 + static_cast<int>(0.99 * pro()));
  heat_ = std::max(0, heat_ - kCooling);
  if (press_) {
    SoundManager::INS().sfx(kSizzle, kSizzleGuard);
    heatAc_ = std::min(kMostCarry, heatAc_ + 1);
    // Direct heating shrinks as heat rises: at 250 it adds 7.5 and at 500 nothing, so only the
    // carry-over can lift the heat into the band.
    if (heat_ < kHeatingUntil) heat_ = static_cast<int>(heat_ + kHeating * (1 - heat_ / double(kHeatingUntil)));
  } else {
    heatAc_ = std::max(0, heatAc_ - 1);
  }
  if (finishing) heatAc_ = static_cast<int>(heatAc_ * kCarryFadeWhenDone);
  // A carry of 50 adds 10, just cancelling the cooling; with less, a heat above 500 falls even
  // while pressed.
  heat_ = std::clamp(static_cast<int>(heat_ + kCarryOver * heatAc_ / 100), 0, kMostHeat);
  mc().child("heatPro").gotoAndStop(1 + static_cast<int>(99.0 * heat_ / kMostHeat));
  mc().child("com").gotoAndStop(1 + heatAc_);
  if (Clip* fire = mc().find("fire")) fire->gotoAndStop(press_ ? 2 : 1);
}

void HeatInZone::mDown() {
  if (playing_) press_ = true;
}

}  // namespace ladle::icecream
