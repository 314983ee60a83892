#pragma once

#include <nlohmann/json.hpp>

#include "display/node.h"

namespace ladle {

struct FrameLayout;
class PicLoader;

/// An extra picture ("bmp") or text ("txt") of a template, made from its record: the keys that name a property of
/// the element are copied onto it (a key it lacks, or a value it refuses, is passed over), then it moves by its place
/// in percent of the frame and takes its filters. Null for a record of another type. It takes no presses.
Owned<Node> makeTemplateElement(const nlohmann::json& record, PicLoader& pictures, const FrameLayout& layout);

}  // namespace ladle
