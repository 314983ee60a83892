#pragma once

#include <memory>
#include <optional>

#include "display/clip.h"

namespace ladle {

class BonusPlay;

/// Lets the child drag an ingredient onto its target. A drop beside it sends it home to be tried again; a drop on
/// it hides it, as gone into the bowl, and lets the step's animation show it arrive.
class FetchGoodHelp : public std::enable_shared_from_this<FetchGoodHelp> {
 public:
  explicit FetchGoodHelp(BonusPlay& game) : game_(game) {}
  ~FetchGoodHelp();

  /// Does nothing without an item or a target. Takes over from any handler that the item had.
  void setInit(Clip* goodMC, Clip* targetMC, Clip* shadowMC);
  Clip* goodMC() const { return good_.get(); }
  bool draging() const { return draging_; }
  /// Unwires the handler; answers the item's home while it was being dragged.
  std::optional<Point> dispose();

 private:
  void dragStart();
  void wrongDrop();
  void rightDrop();
  void letGo();

  BonusPlay& game_;
  bool draging_ = false;
  Ref<Clip> good_;
  Ref<Clip> target_;
  Ref<Clip> shadow_;
  Point home_;
  int childIndex_ = 0;
  Hooks hooks_;
};

}  // namespace ladle
