#pragma once

#include <map>
#include <string>

#include "display/geometry.h"

namespace ladle {

inline constexpr int kPizzaCard = 7;
inline constexpr int kPizzaFirstStep = 3;  ///< the host's frames of the pizza's cooking
inline constexpr int kPizzaLastStep = 8;

/// What runs off the stage, by where it was seen, with the whole that it covered there.
class OffStage {
 public:
  void add(const std::string& where, const Rect& box) {
    const auto [it, added] = boxes_.try_emplace(where, box);
    if (!added) it->second = it->second.united(box);
  }
  bool empty() const { return boxes_.empty(); }
  /// One line for each place, with its reach.
  std::string list() const {
    std::string lines;
    for (const auto& [where, box] : boxes_) {
      lines += "\n  " + where + " reaches from (" + std::to_string(int(box.x)) + ", " + std::to_string(int(box.y)) +
               ") to (" + std::to_string(int(box.right())) + ", " + std::to_string(int(box.bottom())) + ")";
    }
    return lines;
  }

 private:
  std::map<std::string, Rect> boxes_;
};

}  // namespace ladle
