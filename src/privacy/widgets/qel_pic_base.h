#pragma once

#include <string>

#include "display/clip.h"

namespace ladle {

/// The pictures that consent popups may show by name: five backgrounds, flags and buttons, and two vector panels.
class QelPicBase {
 public:
  static QelPicBase& INS();

  /// Null for a name that is not one of the five.
  Owned<Clip> getPic(const std::string& name) const;
  /// A new panel at every call; null for another name.
  Owned<Clip> getVec(const std::string& name) const;
};

}  // namespace ladle
