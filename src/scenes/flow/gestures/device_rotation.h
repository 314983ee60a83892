#pragma once

#include "platform/input.h"

namespace ladle {

/// How far the device is turned like a steering wheel, in whole degrees, positive to the left. One that lies nearly
/// flat, or reads nothing at all, counts as not turned.
int rotationOf(const Reading& reading);

}  // namespace ladle
