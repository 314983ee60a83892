#pragma once

#include <string>

#include "display/clip.h"
#include "privacy/bar_entrance.h"

namespace ladle {

/// The cookie bar: a strip along the bottom of the screen with a message, a "Learn More" link to the privacy text
/// and an OK button that is remembered. The facade can make it, but the game never shows it.
class PrivacyBottomBar : public Clip {
 public:
  static constexpr double kDefaultHeight = 200;

  explicit PrivacyBottomBar(const Seed& seed);

  void show(Node& container, double height = 150, const std::string& message = "", const std::string& learnMore = "",
            const std::string& learnMoreLink = "", const std::string& btnOkText = "Okay");
  double barHeight() const { return height_; }
  /// Lays the bar out for a height.
  void setBarHeight(double height);

 private:
  void openLink();

  std::string message_ = "Privacy Policy and Terms of Service. Click on Learn More to know your options.";
  std::string learnMore_ = "Learn More";
  std::string link_;
  double height_ = kDefaultHeight;
  BarEntrance entrance_;
};

}  // namespace ladle
