/*
 * Stops clips together with their direct children of a chosen kind, sets gauges and reaches the
 * chosen colour.
 */
#include "shell/tool.h"

#include "display/clip.h"
#include "shell/choices.h"
#include "shell/tip.h"

namespace ladle {
namespace {

template <class Kind>
void stopWithChildren(Clip& clip) {
  clip.stop();
  for (const auto& child : clip.children()) {
    if (auto* match = dynamic_cast<Kind*>(child.get())) match->stop();
  }
}

}  // namespace

void Tool::stopAlls(Clip& clip) { stopWithChildren<Clip>(clip); }

void Tool::stopTip(Clip& clip) { stopWithChildren<TIP>(clip); }

// 3 out of 4 at width 100 shows frame 75, any fraction being cut off; a `max` of zero or less
// shows frame 1.
void Tool::on_scale_Change(Clip& gauge, double value, double max, int width) {
  gauge.gotoAndStop(max > 0 ? static_cast<int>(value / max * width) : 1);
}

int& Tool::pingID() { return choices().pingID; }

}  // namespace ladle
