#pragma once

namespace ladle {

/// The rating prompt, for a device without a rating service: its conditions are never met.
class RateBoxExample {
 public:
  bool areRatingConditionsMet() const { return false; }
  bool didRateCurrentVersion() const { return false; }
  void showRatingDialog() {}
  void incrementEventCounter() {}
};

}  // namespace ladle
