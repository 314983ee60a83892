/*
 * Answers what a layer or timeline shows at a given frame or age. A layer's pose starts from its
 * base pose and runs through its changes in order, while a motion gives a separate pose from its
 * own tick count; both go through `along`, which blends two poses and adds the arc. Nothing here
 * keeps state between calls.
 */
#include "display/library/timeline.h"

#include <algorithm>

namespace ladle {
namespace {

Pose along(const Pose& from, const Pose& to, double share, double arc) {
  Pose pose = from.towards(to, share);
  const double way = std::clamp(share, 0.0, 1.0);
  // The bulge is 0 at both ends and `arc` at half way, as 4 * 0.5 * 0.5 is 1. `way` is clamped so
  // that an easing that overshoots adds no dip.
  pose.y -= arc * 4 * way * (1 - way);
  return pose;
}

}  // namespace

Pose Change::target(Pose from) const {
  return {x.value_or(from.x),
          y.value_or(from.y),
          scaleX.value_or(from.scaleX),
          scaleY.value_or(from.scaleY),
          rotation.value_or(from.rotation),
          alpha.value_or(from.alpha),
          colour.value_or(from.colour)};
}

// The first comparison also spares a one-frame span the division by zero. On a span from 5 to 9,
// frame 7 gives 0.5.
double Change::timeAt(int at) const { return at >= span.last ? 1 : 1.0 * (at - span.first) / (span.last - span.first); }

Pose Motion::arriving(int age, std::optional<Point> start) const {
  // Whatever has yet to set out is not seen.
  if (age < delay) return {.alpha = 0};
  Pose from = offset;
  if (start) {
    from.x = start->x;
    from.y = start->y;
  }
  return along(from, {}, easing(1.0 * (age - delay) / ticks), arc);
}

Pose Motion::leaving(int age) const { return along({}, offset, easing(1.0 * (age - delay) / ticks), arc); }

Pose Motion::looping(int age) const {
  const int period = std::max(every, ticks);
  // Kept from going negative at ages below the delay: with a period of 20, age 0 and delay 5 give
  // 15.
  const int phase = ((age - delay) % period + period) % period;
  if (phase >= ticks) return {};
  return along({}, offset, easing(1.0 * phase / ticks), arc);
}

bool Motion::answers(int frame) const {
  return on.empty() || std::ranges::any_of(on, [frame](Span span) { return span.contains(frame); });
}

int Layer::spanAt(int at) const {
  const auto found = std::ranges::find_if(spans, [at](Span span) { return span.contains(at); });
  return found == spans.end() ? -1 : static_cast<int>(found - spans.begin());
}

Pose Layer::poseAt(int at) const {
  Pose current = pose;
  for (const Change& change : changes) {
    // Relies on the changes being sorted by first frame. A finished change still applies, so the
    // next one starts from its result.
    if (at < change.span.first) break;
    current = along(current, change.target(current), change.easing(change.timeAt(at)), change.arc);
  }
  return current;
}

std::optional<int> Layer::shownFrameAt(int at) const {
  if (inStep) return at;
  bool held = frame.has_value();
  double shown = frame.value_or(1);
  for (const Change& change : changes) {
    if (!change.frame || at < change.span.first) continue;
    // Frames go evenly, without the easing: from 1 to 9 over a span from 1 to 5, frame 3 shows 5.
    shown = std::lerp(shown, *change.frame, change.timeAt(at));
    held = true;
  }
  if (!held) return std::nullopt;
  return static_cast<int>(std::lround(shown));
}

double Layer::glideShare(int age) const { return Easing{Easing::Curve::Out}(1.0 * age / glide); }

std::shared_ptr<Timeline> Timeline::of(Layer content) {
  auto timeline = std::make_shared<Timeline>();
  content.spans = {Span{}};
  timeline->symbol = content.symbol;
  timeline->layers.push_back(std::move(content));
  return timeline;
}

bool Timeline::stopsOn(int frame) const { return std::ranges::find(stops, frame) != stops.end(); }

int Timeline::labelFrame(std::string_view label) const {
  const auto found = std::ranges::find(labels, label, &FrameLabel::name);
  return found == labels.end() ? -1 : found->frame;
}

}  // namespace ladle
