#pragma once

#include <array>
#include <string_view>

#include "scenes/flow/scene.h"

namespace ladle {

/// How one of the three assemblies of the layered pasta differs from the others.
struct AssemblyPlan {
  std::array<int, 3> storeys;    ///< the first frame of each storey
  bool spreads;                  ///< the sauce of each storey is spread smooth before the topping
  std::string_view topping;      ///< the item dropped last in each storey
  std::array<int, 3> lastDrops;  ///< frames of the drops after the storeys; 0 for none
  int grating;                   ///< the first frame of the grating
};

/// Layered pasta, step 5: three storeys of pasta, ladled sauce and topping, the last layers, and cheese grated over.
class LayeredAssembly : public Scene {
 public:
  LayeredAssembly(const Seed& seed, const AssemblyPlan& plan);

 private:
  void armStorey(int first, const AssemblyPlan& plan);
  void armGrating(int first);
};

namespace assemblies {
inline constexpr AssemblyPlan kTubes{{1, 38, 75}, false, "bb", {112, 123, 124}, 125};
inline constexpr AssemblyPlan kSheetsWithMozzarella{{6, 43, 80}, false, "bb", {117, 128, 129}, 130};
inline constexpr AssemblyPlan kSheetsWithCourgette{{7, 41, 75}, true, "bing", {115, 116, 0}, 117};
}  // namespace assemblies

}  // namespace ladle
