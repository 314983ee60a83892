/*
 * On frame 1 the label has the localization fill its `txt` field, then stops so that the word
 * stays up.
 */
#include "scenes/flow/eating/praise_label.h"

#include "localization/localization_gametitle.h"

namespace ladle {
namespace {

using Loc = LocalizationGAMETITLE;

constexpr int kMostLines = 3;

}  // namespace

PraiseLabel::PraiseLabel(const Seed& seed) : Clip(seed) {
  at(1, [this] {
    Loc::root().lcTxt(child<TextField>("txt"), Loc::IDS_TR_VERY_GOOD, kMostLines, Loc::CASE_UP);
    stop();
  });
}

}  // namespace ladle
