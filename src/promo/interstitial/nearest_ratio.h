#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ladle {

/// Picks, among pictures made for several screen shapes, the one made for the shape nearest the screen's. Shapes are
/// 100 times the aspect ratio divided by the design's 4/3.
///
/// The nearest wins and a tie goes to the later entry; when every entry is 1000 or more away, the first is taken.
/// -1 for an empty list.
int nearestRatio(const std::vector<int>& ratios, int screenRatio);

/// The shape an address was made for: the number that its three characters before the last four spell ("_133.jpg"
/// gives 133), or 0.
int ratioOfAddress(std::string_view address);

/// The address made for the shape nearest the screen's; empty for an empty list.
std::string findNearestRatioJpg(const std::vector<std::string>& addresses, int screenRatio);

}  // namespace ladle
