#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "display/library/drawing.h"
#include "platform/common/disk.h"

namespace ladle {
namespace {

/// How far a measure may stand outside the true paint, as a share of its longest side: a pixel each way of the small
/// painting a turned drawing is measured on, which may be twice as large as the paint.
constexpr double kSlack = 0.05;

// A drawing measures as large as its paint, turned or not, so that what fits a drawing to a card or a panel, and its
// rasters, are of the size that is drawn.
TEST(DrawingMeasure, IsAsLargeAsThePaintAlsoWhereShapesAreTurned) {
  struct Case {
    const char* shape;
    Rect paint;
  };
  const Case cases[] = {
      {"<rect x='10' y='20' width='200' height='40'/>", {10, 20, 200, 40}},
      // An ellipse 200 by 20 turned a quarter: its extent is √((100² + 10²) / 2) ≈ 71.1 each way from its centre.
      {"<ellipse rx='100' ry='10' transform='rotate(45)'/>", {-71.1, -71.1, 142.2, 142.2}},
      {"<g transform='translate(50 0) rotate(90)'><rect x='-100' y='-10' width='200' height='20'/></g>",
       {40, -100, 20, 200}},
  };
  const TemporaryFolder folder;
  for (const auto& [shape, paint] : cases) {
    const auto file = folder.path() / "shape.svg";
    std::ofstream(file) << "<svg xmlns='http://www.w3.org/2000/svg'>" << shape << "</svg>";
    const Rect measured = Drawing(SvgRequest{file}).bounds();
    EXPECT_LE(measured.x, paint.x + 0.1) << shape;
    EXPECT_LE(measured.y, paint.y + 0.1) << shape;
    EXPECT_GE(measured.right(), paint.right() - 0.1) << shape;
    EXPECT_GE(measured.bottom(), paint.bottom() - 0.1) << shape;
    const double slack = kSlack * std::max(paint.width, paint.height);
    EXPECT_LT(measured.width, paint.width + slack) << shape;
    EXPECT_LT(measured.height, paint.height + slack) << shape;
  }
}

}  // namespace
}  // namespace ladle
