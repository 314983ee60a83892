#pragma once

#include <string>

#include "display/text/text_field.h"

namespace ladle {

struct Fitting {
  int lines = 1;         ///< at most
  double size = 30;      ///< the first letter size tried
  bool centred = true;   ///< on the middle of the field's height
  int sizeAdditive = 0;  ///< added to the size that fits
};

/// Shows a text in bold, broken at spaces and shrunk a point at a time until it fits the field. No word is ever cut,
/// and no letter size is below 1.
void fitText(TextField& field, std::string text, const Fitting& fitting);

}  // namespace ladle
