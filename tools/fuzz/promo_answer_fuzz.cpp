// Feeds the cross-promotion's answer readers whatever the fuzzer makes, as a broken or hostile server would answer: the
// first byte chooses the request whose answer it is, the rest is the answer's text. What an answer brings is then shown
// as the game would show it: the banner built, the list opened and closed, the interstitial shown and taken down.
// Nothing may crash, hang or log a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/application.h"
#include "display/runtime.h"
#include "display/turn.h"
#include "fuzz_machine.h"
#include "promo/front_state.h"
#include "promo/interstitial/interstitial_ads.h"
#include "promo/more_games/more_games_app.h"
#include "promo/orvane.h"
#include "promo/protocol.h"

namespace {

using namespace ladle;

constexpr int kFramesPerInput = 8;
constexpr Rect kBannerBox{200, 300, 386, 148};
constexpr Rect kBannerStrip{10, 10, 366, 128};

/// One game, without a server, whose front is started by hand and takes every answer in turn.
struct Harness : FuzzMachine<Application> {
  Harness() {
    runner.tick(2);
    turn::run([] { Orvane::initWithData("0123456789abcdef0123456789abcdef"); });
  }

  void run(std::span<const std::uint8_t> input) {
    if (input.empty()) return;
    const std::uint8_t which = input.front();
    const std::string answer = asText(input.subspan(1));
    FrontState& front = frontState();
    // Every answer is read as the first of its kind.
    front.getAuthLoaded = 0;
    front.moreGameListloaded = 0;
    turn::run([&] {
      switch (which % 5) {
        case 0: return applyAuthentication(answer);
        case 1: return applyBannerCampaign(answer);
        case 2: return applyMoreApps(answer);
        case 3: return applyInterstitialImpression(answer);
        default: return applyPackageRemoved(answer);
      }
    });
    turn::run([which] { Orvane::show(which % 2 ? "vertical" : "horizontal", kBannerBox, stage(), kBannerStrip, 0); });
    turn::run([] { Orvane::showMoreGamesApp(stage()); });
    runner.tick(kFramesPerInput);
    turn::run([] { Orvane::hide(); });
    turn::run([] { Orvane::showInterstitialAds(stage(), 0); });
    runner.tick(kFramesPerInput);
    turn::run([] { frontState().interstitial->hide(); });
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return feed<Harness>(data, size); }
