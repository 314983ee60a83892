#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "display/colour.h"
#include "display/geometry.h"

namespace ladle {

/// How a set lays its game out: the frame's size and place in the 1280 x 960 design, the close button, the backdrop,
/// and extra pictures and texts. A key left out takes a plain default; a key that is there with a wrong or absurd
/// value makes the whole template faulty, so that its set is refused and the last good one stays.
struct FrameTemplate {
  double fillWidth = 100;  ///< percent of the design's width
  double fillHeight = 100;
  double xOffset = 0;  ///< design units
  double yOffset = 0;
  std::string xAlign;  ///< "center", "right", or the left
  std::string yAlign;  ///< "center", "bottom", or the top
  double closeX = 95;  ///< percent of the frame's width, from its left
  double closeY = 5;
  double closeScale = 0;  ///< percent; 0 leaves the close picture's scale
  Colour backdrop = 0x000000;
  double backdropAlpha = 80;  ///< percent
  /// Addresses made for several screen shapes; nothing for the built-in picture. An empty list names no picture.
  std::optional<std::vector<std::string>> framePictures;
  std::optional<std::vector<std::string>> closePictures;
  nlohmann::json elements = nlohmann::json::array();  ///< element records, read as they are made

  static std::optional<FrameTemplate> read(const nlohmann::json& record);
};

/// Where the template puts things on a screen of a shape.
struct FrameLayout {
  Rect frame;  ///< the frame's corner and size; the creative lies two units inside it
  Point closeCentre;
  std::string framePicture;  ///< an address, or a built-in picture's name
  std::string closePicture;

  static FrameLayout of(const FrameTemplate& frameTemplate, int screenRatio);
  Rect creative() const;
  /// Where an element's own position moves by, from its place in percent of the frame.
  Point inFrame(double xPercent, double yPercent) const;
};

}  // namespace ladle
