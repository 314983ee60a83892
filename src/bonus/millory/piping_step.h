#pragma once

#include <vector>

#include "bonus/millory/bag_hop.h"
#include "display/clip.h"
#include "framework/game_step.h"

namespace ladle {

class BonusPlay;

/// A cell of the piping step that takes the star nozzle; every other cell takes the round one.
class McX : public Clip {
 public:
  explicit McX(const Seed& seed) : Clip(seed) {}
};

/// Millory's seventh step: the cake's top is dotted with marked places, star-shaped and round. One at a time a
/// place is marked, and the child presses the piping bag with the matching nozzle, star (`p1`) or round (`p2`).
/// The wrong bag knocks two finished rosettes off again, to be piped anew. A bag flies from its glass to the place
/// it pipes and back. The child holds one bag at a time: a press of the other bag while one is out sends that one
/// home, and the pressed bag leaves its glass only once the first is back in its own; a press of the same bag
/// sends it straight on to its next place. The count and the next mark answer every press at once; only the bag's
/// flight waits.
class PipingStep : public IGameStep {
 public:
  static constexpr int kTicks = 15;

  explicit PipingStep(BonusPlay& game) : game_(game) {}
  void play(Clip& main) override;
  void dispose() override;
  int singleTotalStep() const override { return kTicks; }

 private:
  enum class Nozzle { Star = 1, Round = 2 };

  void chooseCell();
  void showHint();
  /// The badge of the bag that the marked place wants swells in time with the mark (`want`), after the hand hints
  /// too, so that the child can always tell which bag to press.
  void showWanted(bool shown);
  void pipe(Nozzle nozzle);
  static Nozzle nozzleOf(const Clip& cell);
  Clip* pipeOf(Nozzle nozzle) const;
  void sendBagHome(Clip* cell);
  void flyWaiting();
  void wait(Clip& cell);
  void showBags();
  Clip* tripOut(Nozzle nozzle) const;
  /// Hides the trips of this bag that are home, so that a bag still dropping into its glass is not seen beside
  /// the one flying out again.
  void hideTripsHome(Nozzle nozzle) const;
  /// The trips of the bag with this nozzle, one on each of its places that has one now.
  std::vector<Clip*> tripsOf(Nozzle nozzle) const;
  void tick();

  BonusPlay& game_;
  Ref<Clip> clip_;
  Ref<Clip> starPipe_;
  Ref<Clip> roundPipe_;
  Ref<Clip> cells_;
  Ref<Clip> cell_;
  Nozzle colour_ = Nozzle::Star;
  BagHop hop_;
  std::vector<Ref<Clip>> remaining_;
  std::vector<Ref<Clip>> filled_;
  Ref<Clip> waiting_;  // the place pressed for last, whose bag waits for the other to be home
  int hints_ = 3;
  int errors_ = 0;
  int endIn_ = 0;
  Hooks hooks_;
};

}  // namespace ladle
