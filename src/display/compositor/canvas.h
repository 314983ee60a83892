#pragma once

#include <cairo.h>

#include <memory>

#include "display/colour.h"
#include "display/geometry.h"
#include "platform/picture.h"

namespace ladle {

class RasterCache;

struct CairoRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, CairoRelease>;
using Context = std::unique_ptr<cairo_t, CairoRelease>;

/// A cairo surface on a picture's own pixels.
/// `opaque`: its alpha is ignored, which lets cairo copy it instead of blending it.
Surface surfaceOn(const Picture& picture, bool opaque = false);
/// Whether every pixel of a picture is fully opaque.
bool isOpaque(const Picture& picture);
void applyColour(Picture& picture, const ColourTransform& colour);

/// What a leaf paints with. The context's matrix already maps the leaf's coordinates to pixels.
struct Canvas {
  /// Sets a plain colour, with the inherited alpha and colour transform in it.
  void setColour(Colour paint, double opacity = 1) const;
  /// Paints a picture with its top left corner on the origin, with the inherited alpha.
  /// An opaque picture is painted as a plain copy.
  void paintPicture(const Picture& picture, bool opaque = false) const;

  cairo_t* cr;
  double alpha;
  ColourTransform colour;
  Point pixelsPerUnit;  ///< of the stage itself
  RasterCache& rasters;
};

}  // namespace ladle
