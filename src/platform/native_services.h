#pragma once

#include <memory>

#include "platform/native/ad_network.h"
#include "platform/native/device_services.h"
#include "platform/native/rating_service.h"

namespace ladle {

/// What only some devices offer. A service that is null is absent, as all are on a desktop; the application or a test
/// may put stand-ins here before the game starts. Services answer on the game thread.
struct NativeServices {
  std::shared_ptr<AdNetwork> adNetwork;
  std::shared_ptr<RatingService> rating;
  std::shared_ptr<ApplicationDefaults> applicationDefaults;
  std::shared_ptr<DeviceIdService> deviceId;
  std::shared_ptr<AdvertisingIdService> advertisingId;
  std::shared_ptr<AppGroupStore> appGroup;
  std::shared_ptr<DevicePlugin> devicePlugin;
};

}  // namespace ladle
