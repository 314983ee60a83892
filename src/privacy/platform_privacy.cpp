/*
 * Reads the device's runtime version and application id once, on construction, and logs what it
 * found.
 */
#include "privacy/platform_privacy.h"
#include "privacy/words.h"

#include "display/runtime.h"
#include "platform/device.h"
#include "platform/log.h"

namespace ladle {
namespace {

constexpr std::size_t kCodeLength = 3;

}  // namespace

PlatformPrivacy::PlatformPrivacy() {
  const DeviceInfo& device = platform().device().info();
  platformOS = device.runtimeVersion.substr(0, kCodeLength);
  reached = !device.applicationId.empty();
  if (reached) applicationID = device.applicationId;
  // Tested by exclusion: any code but the three desktop ones, even an empty one, counts as mobile.
  mobile = platformOS != "WIN" && platformOS != "MAC" && platformOS != "LNX";
  platform().log().note(
      words("[BootUp] system ", platformOS, " application ", applicationID, " reached ", reached, " mobile ", mobile));
}

}  // namespace ladle
