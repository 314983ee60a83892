/*
 * Fills the overlay's localised texts and draws its progress, which the ad wrapper sets from its
 * frame count.
 */
#include "ads/loading.h"

#include <algorithm>

#include "display/text/text_field.h"
#include "localization/localization_gametitle.h"

namespace ladle {

using Loc = LocalizationGAMETITLE;

Loading::Loading(const Seed& seed) : Clip(seed) {
  stop();
  Loc::INS().lcTxt(child<TextField>("loading"), Loc::IDS_TR_LOADING, 1, Loc::CASE_UP);
  Loc::INS().lcTxt(child<TextField>("wait"), Loc::IDS_TR_PLEASE_WAIT, 1);
  showProgress(0);
}

void Loading::showProgress(double fraction) { child("progress_bar.bar").setScale(std::clamp(fraction, 0.0, 1.0), 1); }

void Loading::showBackgroundOnly() {
  for (const char* part : {"ribbon", "loading", "wait", "progress_bar"}) child<Node>(part).setVisible(false);
}

}  // namespace ladle
