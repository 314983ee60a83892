#pragma once

#include <optional>
#include <vector>

#include "icecream/levels/paint_picture.h"
#include "icecream/mini_game.h"

namespace ladle::icecream {

/// Brush the waffle iron with butter: the brush follows the finger over the plate, never past its edge, and the
/// butter shows wherever it has been. Each of the plate's fifteen patches counts once the brush has reached it, and
/// the brush grows smaller as the plate fills.
class MiniGameSpread : public MiniGame {
 public:
  explicit MiniGameSpread(Node& container);

  void mDown() override { drag_ = true; }
  void mUp() override { drag_ = false; }
  void free() override;

 private:
  void stateGame();
  void moveTool();
  void stampTool();
  void coverZones();
  void scaleTool();
  /// The moving hint: a rub over the patch that still wants butter, the nearest to the brush first.
  void placeLead();
  bool brushInHand() const;
  bool onRad(Point inClip) const;

  bool drag_ = false;
  std::vector<Ref<Node>> zones_;
  Ref<Node> leadZone_;
  Picture brush_;
  std::optional<PaintPicture> paint_;
};

}  // namespace ladle::icecream
