/*
 * Uses the visibility of the line's boxes as the record of the cut: a crossed box is hidden, and
 * the callback runs once none is left showing. Leaving the line's area shows them all again.
 */
#include "icecream/cut_line_ctrl.h"

#include <algorithm>
#include <ranges>

#include "icecream/gm.h"

namespace ladle::icecream {

void CutLineCtrl::init(Clip& line, std::function<void()> callback) {
  line_ = line;
  callback_ = std::move(callback);
  boxes_.clear();
  for (const auto& box : line.child<Node>("boxCont").children() | std::views::reverse) boxes_.emplace_back(*box);
}

void CutLineCtrl::upd() {
  if (!line_) return;
  // Comes before the lock check, so a locked checker still resets when the finger leaves.
  if (!GM::hitM(line_->find<Node>("msk"), false)) resetBox();
  if (lock_) return;
  for (const auto& box : boxes_) {
    if (box && box->visible() && crossed(*box)) box->setVisible(false);
  }
  if (std::ranges::none_of(boxes_, [](const Ref<Node>& box) { return box && box->visible(); }) && callback_) {
    callback_();
  }
}

void CutLineCtrl::resetBox() {
  for (const auto& box : boxes_) {
    if (box) box->setVisible(true);
  }
}

bool CutLineCtrl::crossed(const Node& box) const {
  const Rect area = box.stageBounds();
  const Lines& trail = trail_.mc();
  // Tests single points, not the stretches between them, and relies on `Cutter` filling in fast
  // moves.
  return std::ranges::any_of(trail_.arrWay() | std::views::reverse,
                             [&](const auto& point) { return area.contains(trail.toStage(*point)); });
}

}  // namespace ladle::icecream
