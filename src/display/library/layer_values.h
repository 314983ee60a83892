#pragma once

#include "display/library/timeline.h"

/// Readers for the values that a layer is made of.
namespace ladle::layer_values {

inline constexpr std::string_view kPoseKeys = "at x y scale rot alpha tint multiply";

/// A frame number or a label of the timeline.
int frameOf(const Markup& value, const Timeline& timeline);
/// "7", "5-20" or "20-", or a list of those.
std::vector<Span> spansOf(const Markup& value, const Timeline& timeline);
/// The pose keys of a map.
Change poseChange(const Markup& map);
std::vector<Change> changesOf(const Markup& keys, const Timeline& timeline);
/// A motion of its own, or the name of one in `named`. `usual` holds where it gives no easing.
Motion motionOf(const Markup& value, const Markup& named, Easing::Curve usual, const Timeline& timeline);
/// "[width, height]" around the origin, or "[x, y, width, height]".
Rect areaOf(const Markup& value);
TextStyle textStyleOf(const Markup& map);
Filter filterOf(const Markup& map, Filter usual);
PointerUse pointerUseOf(const Markup& value);

}  // namespace ladle::layer_values
