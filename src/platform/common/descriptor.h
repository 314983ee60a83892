#pragma once

#include "platform/device.h"

namespace ladle {

/// What every backend says about itself, with the id and version from assets/application.xml. Language and screen are
/// the backend's to fill in.
DeviceInfo describeApplication();

}  // namespace ladle
