/*
 * Stores straight segments, each with the style in force when it was added, and draws and
 * hit-tests them from that list. `lineTo` starts at the pen and leaves it at the new end, so
 * successive calls form a trail.
 */
#include "display/lines.h"

#include "display/compositor/canvas.h"

namespace ladle {

void Lines::lineTo(Point point) {
  segments_.push_back({pen_, point, style_});
  // Each end gets a box as wide as the line, which leaves half a thickness for the round cap.
  for (const Point end : {pen_, point}) extent_ = extent_.united(Rect::around(end, style_.thickness, style_.thickness));
  pen_ = point;
  changed();
}

// The pen and the style survive.
void Lines::clear() {
  if (empty()) return;
  segments_.clear();
  extent_ = {};
  changed();
}

bool Lines::covers(Point local) const {
  return std::ranges::any_of(segments_, [&](const Segment& segment) {
    const Point along = segment.to - segment.from;
    const Point away = local - segment.from;
    const double square = along.x * along.x + along.y * along.y;
    // Clamping keeps the nearest point on the segment: from (0,0) to (10,0), the point (12,0)
    // gives 1.2, hence 1, and a distance of 2. A segment of no length counts as a dot.
    const double share = square > 0 ? std::clamp((away.x * along.x + away.y * along.y) / square, 0.0, 1.0) : 0;
    return distance(local, segment.from + along * share) <= segment.style.thickness / 2;
  });
}

void Lines::paint(const Canvas& canvas) const {
  cairo_set_line_cap(canvas.cr, CAIRO_LINE_CAP_ROUND);
  for (const auto& [from, to, style] : segments_) {
    canvas.setColour(style.colour, style.alpha);
    cairo_set_line_width(canvas.cr, style.thickness);
    cairo_move_to(canvas.cr, from.x, from.y);
    cairo_line_to(canvas.cr, to.x, to.y);
    cairo_stroke(canvas.cr);
  }
}

}  // namespace ladle
