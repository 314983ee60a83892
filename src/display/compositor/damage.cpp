/*
 * Tells two frames apart by the looks of their items and gathers the rectangles to paint anew.
 * `compare` takes each look it finds out of the last frame's marks and adds the box of each it
 * misses. The marks left over have vanished, so `since` adds their old boxes as well, then makes
 * the current marks the last ones.
 */
#include "display/compositor/damage.h"

#include <utility>

#include "display/compositor/hash.h"

namespace ladle {
namespace {

/// Painting this many pixels costs about as much as setting up one more area.
constexpr double kAreaOverhead = 3000;

double pixelsOf(const Rect& rect) { return rect.width * rect.height; }

}  // namespace

std::vector<Rect> Damage::since(const DisplayList& list, const Rect& screen) {
  reachedOrder_ = 0;
  compare(list.items(), 0, screen);
  std::vector<Mark> vanished;
  for (const auto& [look, mark] : last_) vanished.push_back(mark);
  // Joining depends on the order of adding, and a hash map's order is unspecified.
  std::ranges::sort(vanished, {}, &Mark::order);
  for (const Mark& mark : vanished) add(mark.box.intersection(screen));
  last_.clear();
  std::swap(last_, current_);
  return std::exchange(areas_, {});
}

void Damage::compare(const std::vector<DisplayList::Item>& items, std::uint64_t maskLook, const Rect& within) {
  for (const auto& item : items) {
    const Rect box = item.box.intersection(within);
    if (box.empty()) continue;
    if (!item.mask.empty()) {
      // The mask's looks go into those of all it holds, so a changed mask repaints them.
      Hash look{maskLook};
      for (const auto& shape : item.mask) look << shape.look;
      compare(item.content, look.value, box);
      continue;
    }
    Hash look = Hash{item.look} << maskLook;
    while (!current_.try_emplace(look.value, Mark{box, current_.size()}).second) look << maskLook;  // a twin
    const auto before = last_.extract(look.value);
    // A known look must also keep its place: if A, B becomes B, A, then B reaches order 1 and A,
    // at 0, is painted again.
    if (before && before.mapped().order >= reachedOrder_) {
      reachedOrder_ = before.mapped().order;
    } else {
      add(box);
    }
  }
}

void Damage::join(std::vector<Rect>& areas, Rect box) {
  if (box.empty()) return;
  const auto worthJoining = [&](const Rect& area) {
    return pixelsOf(area.united(box)) <= pixelsOf(area) + pixelsOf(box) + kAreaOverhead;
  };
  // The search starts over after each join, as the grown box may now be worth joining with areas
  // passed over before.
  for (auto area = areas.begin(); (area = std::ranges::find_if(areas, worthJoining)) != areas.end();) {
    box = box.united(*area);
    areas.erase(area);
  }
  areas.push_back(box);
}

}  // namespace ladle
