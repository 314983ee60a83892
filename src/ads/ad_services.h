#pragma once

namespace ladle {

class AdMobAsV3;
class RateBoxExample;

/// Where the clips of this floor find the document clip's ad wrapper and rating prompt. Neither is owned here; the
/// prompt is null where adverts are not supported.
struct AdServices {
  AdMobAsV3* adMob = nullptr;
  RateBoxExample* rateBox = nullptr;
};

AdServices& adServices();

}  // namespace ladle
