#pragma once

#include <array>

#include "ads/rewarded_unlock.h"
#include "display/clip.h"
#include "display/hooks.h"
#include "scenes/flow/decoration/hint_turns.h"
#include "scenes/flow/list_glide.h"
#include "scenes/flow/scene_host.h"

namespace ladle {

/// Where a dish's table lists end and lock.
struct DecorationCopy {
  int lockStart;                 ///< the first item of a category that opens only after a rewarded advert
  std::array<double, 3> lowest;  ///< the list's lowest place for plates, cups and third items
};

/// The table before the meal: plates, cups and third items, each picked from a scrolling list under its tab and shown
/// at once on the table. The later items of a category open after a rewarded advert, where the device has adverts.
/// When the player goes on, the choices are written for the meal.
class DecorationScreen : public Clip, public TornDown, public DecorationStart {
 public:
  static constexpr int kCategories = 3;
  static constexpr double kTopY = -1480;  ///< the list's place with its first items in view

  /// `dish` is 1 to 8.
  DecorationScreen(const Seed& seed, int dish);

  void init2() override;
  void distory() override;

  static const DecorationCopy& copyFor(int dish);

 private:
  void setUp();
  void onPress(const Event& press);
  void onMove(const Event& move);
  void onRelease(const Event& release);
  void onTab(int category);
  void showTab(int category);
  void tapped(Node* under);
  void apply(int category, int item);
  void hideLocks();
  void ringChosen();
  void place(double y);

  Clip& items() const { return child("list2.itemList2"); }
  RewardedUnlock unlockOf(int category) const;

  int dish_;
  const DecorationCopy& copy_;
  ListGlide glide_;
  bool scrollMode_ = false;
  double pressY_ = 0;        ///< the pointer on the stage at the press
  double startScrollY_ = 0;  ///< the pointer in the list at the press, less the list's place
  int pressTicks_ = 0;       ///< of the tap timer, since the press
  Hooks pressed_{watch()};   ///< while the finger is on the list
  HintTurns hints_{*this};
};

}  // namespace ladle
