#include "display/library/read_ahead.h"

#include "display/library/drawing.h"
#include "display/library/library.h"
#include "display/library/markup.h"

namespace ladle {

void ReadAhead::ask(std::shared_ptr<const Timeline> in, const Layer& layer, int frame) {
  if (pending_.empty()) seen_.clear();
  pending_.push_back({std::move(in), &layer, frame, 0});
}

bool ReadAhead::readUntil(Library& library, Deadline deadline) {
  while (!pending_.empty() && std::chrono::steady_clock::now() < deadline) {
    const Pending next = std::move(pending_.front());
    pending_.pop_front();
    expand(library, next);
  }
  if (pending_.empty()) seen_.clear();
  return !pending_.empty();
}

void ReadAhead::expand(Library& library, const Pending& pending) {
  if (pending.nesting > Library::kDeepestNesting) return;
  const Layer& layer = *pending.layer;
  if (layer.mask) pending_.push_back({pending.in, layer.mask.get(), 0, pending.nesting + 1});
  std::shared_ptr<const Timeline> inner;
  try {
    inner = library.timelineOf(layer);
    // A drawing is measured now, a little at a time, rather than with all of its screen's in the screen's first frame.
    if (!inner && !layer.symbol.empty()) library.drawing(layer.symbol, layer.parameters, layer.where)->bounds();
  } catch (const AssetError&) {
    return;  // told when, if ever, the game shows it
  }
  if (!inner || (pending.frame == 0 && !seen_.insert(inner).second)) return;
  for (const Layer& placed : inner->layers) {
    if (pending.frame == 0 || placed.spanAt(pending.frame) >= 0) {
      pending_.push_back({inner, &placed, 0, pending.nesting + 1});
    }
  }
}

}  // namespace ladle
