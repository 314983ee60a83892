/*
 * Collects pictures first and lays them out only when saving, because the largest picture decides
 * the size of every cell. The cells fill the sheet row by row, each with its caption below, and
 * cairo draws and writes the result.
 */
#include "contact_sheet.h"

#include <stdexcept>

#include "display/compositor/canvas.h"

namespace ladle {
namespace {

constexpr int kGap = 4;
constexpr int kCaptionHeight = 18;
constexpr std::uint32_t kPaper = 0xffd9e8e2;

}  // namespace

void ContactSheet::save(const std::filesystem::path& file, int columns) const {
  const int count = static_cast<int>(cells_.size());
  // The inner max keeps the upper limit at 1 for a sheet without cells, as clamp needs limits in
  // order.
  columns = std::clamp(columns, 1, std::max(count, 1));
  int width = 0;
  int height = 0;
  for (const Cell& cell : cells_) {
    width = std::max(width, cell.picture.width + kGap);
    height = std::max(height, cell.picture.height + kCaptionHeight);
  }
  // Rows are rounded up: 7 cells in 3 columns give 3.
  const Picture sheet(width * columns, height * ((count + columns - 1) / columns), kPaper);
  const Surface surface = surfaceOn(sheet);
  const Context context(cairo_create(surface.get()));
  cairo_t* cr = context.get();
  cairo_set_font_size(cr, 13);
  for (int i = 0; i < count; ++i) {
    const auto& [picture, caption] = cells_[i];
    const int left = i % columns * width;
    const int top = i / columns * height;
    // Cairo keeps its own reference to the source, so the temporary surface lasts until it is
    // painted.
    cairo_set_source_surface(cr, surfaceOn(picture).get(), left + (width - picture.width) / 2,
                             top + (height - kCaptionHeight - picture.height) / 2);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_move_to(cr, left + kGap, top + height - kGap);
    cairo_show_text(cr, caption.c_str());
  }
  // A sheet may be the first thing written into its folder.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace ladle
