/*
 * Hit-tests, outlines and fills a rectangle or oval; `paint` fills the path that `trace` leaves on
 * the canvas.
 */
#include "display/zone.h"

#include <numbers>

#include "display/compositor/canvas.h"

namespace ladle {

bool Zone::covers(Point local) const {
  const Rect& area = shape_.area;
  if (!shape_.oval) return area.contains(local);
  const Point away = local - area.centre();
  // Dividing by the full sides turns the oval into a circle of radius 0.5: in a 200 by 100 area, a
  // point 60 right and 40 below the centre gives hypot(0.3, 0.4) = 0.5, just inside.
  return std::hypot(away.x / area.width, away.y / area.height) <= 0.5;
}

void Zone::trace(const Canvas& canvas) const {
  const Rect& area = shape_.area;
  if (area.empty()) return;
  if (!shape_.oval) return cairo_rectangle(canvas.cr, area.x, area.y, area.width, area.height);
  // Cairo keeps the path through a restore, so only the scaling is undone.
  cairo_save(canvas.cr);
  cairo_translate(canvas.cr, area.centre().x, area.centre().y);
  cairo_scale(canvas.cr, area.width, area.height);
  cairo_arc(canvas.cr, 0, 0, 0.5, 0, 2 * std::numbers::pi);
  cairo_restore(canvas.cr);
}

void Zone::paint(const Canvas& canvas) const {
  trace(canvas);
  canvas.setColour(shape_.fill.value_or(0));
  cairo_fill(canvas.cr);
}

}  // namespace ladle
