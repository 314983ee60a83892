#pragma once

#include "display/clip.h"
#include "display/hooks.h"
#include "scenes/flow/list_glide.h"
#include "scenes/flow/scene_host.h"

namespace ladle {

/// The dish menu: seven dish cards on a strip that the finger drags and flings, the ice-cream card beside it, and the
/// four bonus games. Dish 8 and the bonus games open after a rewarded advert, where the device has adverts.
class DishMenu : public Clip, public TornDown {
 public:
  explicit DishMenu(const Seed& seed);

  void distory() override;

 private:
  void setUp();
  void armBonusArea();
  void armStrip();
  void armIceCreamCard();
  void placeHint();

  void onStripPress(const Event& press);
  void onStripMove(const Event& move);
  void onRelease(const Event& release);
  void chooseDish(Node& under);
  void chooseIceCream();
  void onBonusRelease(const Event& release);
  void enterBonusGame(int number);
  void playChosen(Clip& card);

  Clip& strip() const { return child("select_mc"); }

  static constexpr double kLeftX = 3.5;      ///< the strip's place with the first cards in view
  static constexpr double kRightX = -938.5;  ///< with the last cards in view

  ListGlide glide_{kRightX, kLeftX};
  bool dragging_ = false;
  bool chosen_ = false;     ///< a card is playing its way into the cooking, and the menu takes no other choice
  double pressX_ = 0;       ///< the pointer on the stage at the press
  double grip_ = 0;         ///< the pointer in the strip at the press
  int pressTicks_ = 0;      ///< of the tap timer, since the press
  Hooks pressed_{watch()};  ///< while the finger is on the strip
  Hooks card8_{watch()};
};

}  // namespace ladle
