/*
 * Plays single moments of bonus steps by reading the positions and frames of clips on the stage
 * and tapping when they are right. Each routine recognises its step by the names of its children
 * and returns false without passing a frame when they are missing. Once a step is recognised, the
 * routine passes at least a frame and returns true, even if there was nothing to tap yet.
 */
#include "support/skill_steps.h"

#include <cmath>

#include "bonus/kit/bonus_entry.h"
#include "bonus/millory/piping_step.h"
#include "bonus/pavolen/stoning_step.h"

namespace ladle::skill {
namespace {

constexpr int kMarkedFrame = 2;         // a piping place that waits for its rosette
constexpr Point kStoningRing{-20, 25};  // where the cherry is pierced, in the step
constexpr double kRingRadius = 25;
constexpr Point kIngredientMiddle{75, 60};
constexpr double kNearTheLine = 30;
constexpr int kAfterAPress = 2;

}  // namespace

bool catchTheDrop(Player& player, const Clip& step) {
  const Clip* drop = step.find("d1");
  const Clip* box = step.find("box");
  if (!drop || !box) return false;
  // Takes the drop's x and the box's y, both in the step's space, and maps the pair to the stage.
  player.tap(step.toStage({drop->x(), box->y()}));
  return true;
}

bool pipeTheMarkedPlace(Player& player, const Clip& step) {
  const Clip* cells = step.find("cont");
  const Clip* star = step.find("p1");
  const Clip* round = step.find("p2");
  if (!cells || !star || !round) return false;
  for (const auto& child : cells->children()) {
    auto* cell = dynamic_cast<const Clip*>(child.get());
    if (!cell || cell->currentFrame() != kMarkedFrame) continue;
    // The cell's type decides which clip to press: `p1` for a McX, `p2` for any other marked clip.
    // Only the first marked cell is served in a call.
    player.tap(Player::pointOn(dynamic_cast<const McX*>(cell) ? *star : *round));
    player.wait(kAfterAPress);
    return true;
  }
  player.wait(1);
  return true;
}

bool stoneTheCherry(Player& player, const Clip& step) {
  const Clip* cherry = step.find("cherry");
  if (!cherry || !step.find("hd") || step.currentFrame() != StoningStep::kCirclingFrame) return false;
  // The distance must be below 25: a cherry at (-5, 45) is 15 across and 20 down from the ring,
  // exactly 25 away, and is not jabbed.
  const bool atTheRing = std::hypot(cherry->x() - kStoningRing.x, cherry->y() - kStoningRing.y) < kRingRadius;
  if (atTheRing) player.tap(step.toStage(kStoningRing));
  player.wait(1);
  return true;
}

bool cutWhereTheLinesCross(Player& player, const Clip& step) {
  const Clip* ingredient = step.find("prod");
  const Clip* down = step.find("lineV");
  const Clip* across = step.find("lineH");
  const Clip* dot = step.find("hitDot");
  if (!ingredient || !down || !across || !dot) return false;
  // The frame of `lineV` tells which line to measure: on frame 1 its y counts, otherwise the x of
  // `lineH`. With the ingredient at y 100 its middle is at 160, so the tap needs the line between
  // 130 and 190, and `hitDot` on its last frame.
  const bool upDownSweeps = down->currentFrame() == 1;
  const double off = upDownSweeps ? std::abs(down->y() - (ingredient->y() + kIngredientMiddle.y))
                                  : std::abs(across->x() - (ingredient->x() + kIngredientMiddle.x));
  if (dot->onLastFrame() && off < kNearTheLine) {
    player.tap(ingredient->toStage(kIngredientMiddle));
  } else {
    player.wait(1);
  }
  return true;
}

Clip* bonusStep() {
  Clip* host = Player::find("main");
  if (!host) return nullptr;
  for (const auto& child : host->children()) {
    if (auto* entry = dynamic_cast<BonusEntry*>(child.get()); entry && entry->main()) {
      return entry->main()->find("stepMC");
    }
  }
  return nullptr;
}

bool playStepOfSkill(Player& player) {
  const Clip* step = bonusStep();
  if (!step) return false;
  // The first routine that recognises the step ends the chain, so one call plays one moment.
  return catchTheDrop(player, *step) || pipeTheMarkedPlace(player, *step) || stoneTheCherry(player, *step) ||
         cutWhereTheLinesCross(player, *step);
}

}  // namespace ladle::skill
