#pragma once

#include "icecream/levels/heat_in_zone.h"

namespace ladle::icecream {

/// Warm the eggs into a custard, keeping the heat in the band as for the butter; the custard thickens as the level
/// goes on.
class MiniGameHeatEgg : public HeatInZone {
 public:
  explicit MiniGameHeatEgg(Node& container);

  void upd() override;
};

}  // namespace ladle::icecream
