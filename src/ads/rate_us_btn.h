#pragma once

#include "display/button.h"

namespace ladle {

/// The title's rate button. It opens the rating prompt on a tap, and hides once this version is rated or the store's
/// review limit is reached.
class RateUsBtn : public Button {
 public:
  explicit RateUsBtn(const Seed& seed);

  void displayRating();
};

}  // namespace ladle
