#pragma once

#include <functional>
#include <vector>

#include "display/clip.h"
#include "icecream/cutter.h"

namespace ladle::icecream {

/// Checks a cut along a line: the finger's trail must cross every box of the line while the finger stays on it.
/// The line clip has an area `msk` and the boxes in `boxCont`.
class CutLineCtrl : public IUpdable {
 public:
  explicit CutLineCtrl(const Cutter& trail) : trail_(trail) {}

  /// The callback runs on every update while all boxes are crossed and the checker is not locked.
  void init(Clip& line, std::function<void()> callback);
  void upd() override;
  void resetBox();
  bool lock() const { return lock_; }
  void setLock(bool locked) { lock_ = locked; }

 private:
  bool crossed(const Node& box) const;

  const Cutter& trail_;
  Ref<Clip> line_;
  std::vector<Ref<Node>> boxes_;
  std::function<void()> callback_;
  bool lock_ = false;
};

}  // namespace ladle::icecream
