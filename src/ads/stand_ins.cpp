#include "ads/stand_ins.h"

#include "ads/stand_in_screens_on_stage.h"
#include "platform/native/stand_in_ad_network.h"
#include "platform/native/stand_in_rating.h"
#include "platform/native_services.h"
#include "platform/network.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace ladle {

void installStandIns(Platform& platform) {
  if (platform.settings().adverts != Adverts::StandIn) return;
  NativeServices& native = platform.native();
  auto screens = std::make_shared<StandInScreensOnStage>();
  // The placeholders need no server; but where one is named, they fill only while it can be reached, so that the
  // offline paths can be played too.
  const bool namesServer = platform.settings().namesServer();
  if (!native.adNetwork) {
    native.adNetwork = std::make_shared<StandInAdNetwork>(
        screens, [&platform, namesServer] { return !namesServer || platform.network().reachable(); });
  }
  if (!native.rating) native.rating = std::make_shared<StandInRating>(screens);
}

}  // namespace ladle
