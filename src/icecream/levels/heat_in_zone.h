#pragma once

#include <string_view>

#include "icecream/mini_game.h"

namespace ladle::icecream {

/// Heat a pan and keep its heat in the gauge's green band: holding the press heats, letting go cools, so the
/// child pulses the press. Progress comes with each update in the band.
class HeatInZone : public MiniGame {
 public:
  HeatInZone(Node& container, std::string_view symbol);

  void mDown() override;
  void mUp() override { press_ = false; }

 protected:
  void stateFinal() override;

 private:
  void stateIntro();
  void stateGame();
  void heatModel(bool finishing);

  bool press_ = false;
  bool playing_ = false;
  int heat_ = 0;
  int heatAc_ = 0;
};

/// Melt the butter.
class MiniGameHeatMaslo : public HeatInZone {
 public:
  explicit MiniGameHeatMaslo(Node& container) : HeatInZone(container, "icecream/level1/McMiniGameHeatMaslo") {}
};

}  // namespace ladle::icecream
