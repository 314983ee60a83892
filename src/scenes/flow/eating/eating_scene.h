#pragma once

#include <array>
#include <vector>

#include "display/hooks.h"
#include "scenes/flow/eating/held_picture.h"
#include "scenes/flow/scene.h"

namespace ladle {

/// What differs between the dishes' meals.
struct EatingCopy {
  std::array<const char*, 2> plates;  ///< the plate behind the food and the one in front of it
  const char* cup;
  const char* third;
  const char* drink;           ///< the sound of the drink
  std::vector<int> bites;      ///< frames where a bite is taken
  std::vector<int> steamOne;   ///< frames where `yan2` stops
  std::vector<int> steamBoth;  ///< frames where `yan2` and `yan3` stop
  int end;
  bool cake;  ///< the cake `tort` and its slice show the cream colour
};

/// The meal on the dressed table: two taps, a drink from the chosen cup, three more taps, and then the food is eaten
/// bite by bite. At the end the host offers Restart and Replay.
class EatingScene : public Scene {
 public:
  /// `dish` is 1 to 8.
  EatingScene(const Seed& seed, int dish);

  void distory() override;

  static const EatingCopy& copyFor(int dish);

 private:
  void setTable();
  /// The hand follows the finger from the first tap on, but leaves the fork lying on the cloth until the food is
  /// tapped after the drink.
  void followFinger();
  /// Takes the fork up from the cloth, into the hand that has just tapped the food.
  void takeFork();
  void stab();
  void tapOn(const char* target, gesture::Action then = {});
  void drink();
  void ongogo();
  void stopSteam(std::initializer_list<const char*> names);
  void showCream(std::initializer_list<const char*> names);
  void end();

  const EatingCopy& copy_;
  int curID_ = 1;  ///< the cup drunk from
  Hooks drinking_{watch()};
  HeldPicture held_{watch()};
};

}  // namespace ladle
