/*
 * Rotates through a set's games in a banner with one icon, by itself or by its arrows. build()
 * scales and places the clip, resets the counters and shows the first game; tick() then steps on
 * after every kStepSeconds, and showNextBannerIcon() makes the change. Games and thumbnails are
 * reached through shown_ until takeDown() empties it. A Shown with games must carry thumbnails
 * too, as both are dereferenced together.
 */
#include "promo/banner/banner_carousel.h"

#include <cmath>
#include <cstdlib>

#include "display/runtime.h"
#include "display/text/text_field.h"
#include "platform/clock.h"
#include "promo/banner/banner_thumbnail.h"
#include "promo/banner/game_ids.h"
#include "promo/loc_orvane.h"
#include "promo/orvane.h"

namespace ladle {
namespace {

constexpr double kHorizontalStretch = 1.15;  ///< of the area's height
constexpr double kTitleSize = 15;

}  // namespace

BannerCarousel::BannerCarousel() : clip_(createSymbol(kSymbol)) {
  Clip& clip = *clip_.get();
  clip.setName("bannerMc");
  clip.hooks().on(clip.child("btnRight"), events::kPress, [this] { arrowPressed(+1); });
  clip.hooks().on(clip.child("btnLeft"), events::kPress, [this] { arrowPressed(-1); });
  clip.hooks().onTick([this] { tick(); });
  if (auto* caption = clip.find<TextField>("txtMG")) {
    LocORVANE::INS().locText(*caption, LocORVANE::IDS_TR_MORE_GAMES, {.lines = 1, .letterCase = LetterCase::Up});
  }
}

void BannerCarousel::build(const BannerParams& params, int align, Node& holder, Shown shown) {
  Clip& clip = clip_.placeIn(holder);
  if (params.type == "vertical") {
    // The placing below treats the template's origin as the middle of its top edge, so centring
    // needs no shift in x but half the scaled height in y. With align 1 the whole scaled height is
    // taken off, which puts the lower edge on the box's.
    const double scale = params.area.width / kTemplateWidth;
    clip.setScale(scale);
    clip.setX(params.box.width / 2);
    if (align == -1) clip.setY(0);
    if (align == 0) clip.setY(params.box.height / 2 - kTemplateHeight / 2 * scale);
    if (align == 1) clip.setY(params.box.height - kTemplateHeight * scale);
  } else {
    const double scale = params.area.height * kHorizontalStretch / kTemplateHeight;
    clip.setScale(scale);
    clip.setY(0);
    if (align == -1) clip.setX(kTemplateWidth / 2 * scale);
    if (align == 0) clip.setX(params.box.width / 2);
    if (align == 1) clip.setX(params.box.width - kTemplateWidth / 2 * scale);
  }
  shown_ = shown;
  reported_.clear();
  pause_ = time_ = 0;
  index_ = 0;
  showNextBannerIcon(0);
}

void BannerCarousel::takeDown() {
  if (Clip* clip = clip_.get()) {
    for (const char* decoration : {"bee", "fx"}) {
      if (auto* each = clip->find(decoration)) each->stop();
    }
  }
  clip_.takeOff();
  shown_ = {};
}

int BannerCarousel::gameCount() const {
  return shown_.games && shown_.games->is_array() ? static_cast<int>(shown_.games->size()) : 0;
}

void BannerCarousel::showNextBannerIcon(int step, bool transition) {
  const int count = gameCount();
  Clip* clip = clip_.get();
  if (count == 0 || !clip) return;
  if (step == 0 && clip->find("bee")) {
    clip->child("bee").gotoAndPlay(1);
    if (auto* fx = clip->find("fx")) fx->gotoAndPlay(1);
  }
  index_ += step;
  // With three games, a step on from index 2 wraps to 0 and a step back from 0 wraps to 2.
  if (index_ >= count) index_ = 0;
  if (index_ < 0) index_ = count - 1;

  const nlohmann::json& game = (*shown_.games)[static_cast<std::size_t>(index_)];
  const auto found = bannerGameOf(game);
  // A game that cannot be read leaves the last one on show; index_ has already moved, so the next
  // step goes past it.
  if (!found) return;
  const BannerGame& ids = *found;
  BannerThumbnail* thumbnail = nullptr;
  // The loop goes on after a match, so that every thumbnail is taken off before the chosen one is
  // placed.
  for (auto& each : *shown_.thumbnails) {
    each.takeOff();
    if (!thumbnail && each.get() && each->campaign_id() == ids.campaignId && each->game_id() == ids.gameId) {
      thumbnail = each.get();
    }
  }
  LocORVANE::INS().writeInArea(clip->child<TextField>("txt"),
                               inCase(ids.name, LetterCase::Up, LocORVANE::INS().language().tag),
                               {.lines = 1, .size = kTitleSize});
  // Lets a campaign and game pair report once per build(), however often it comes round. The
  // underscore keeps 1 with 23 apart from 12 with 3.
  if (reported_.insert(ids.campaignId + "_" + ids.gameId).second) {
    Orvane::sendBannerImpression(std::atoi(ids.campaignId.c_str()), std::atoi(ids.gameId.c_str()));
  }
  Clip& icons = clip->child("icoCont");
  for (auto& each : *shown_.thumbnails) {
    if (each.get() != thumbnail) continue;
    BannerThumbnail& placed = each.placeIn(icons);
    placed.setThumbSize(kIconSize);
    // Half the size back on both axes centres the icon on the container's origin.
    placed.setPosition({-kIconSize / 2, -kIconSize / 2});
    break;
  }
  if (auto* entrance = icons.find("osv"); entrance && transition) {
    entrance->raise();
    entrance->gotoAndPlay(1);
  }
}

bool BannerCarousel::shownSomewhere() const {
  const Clip* clip = clip_.get();
  return clip && clip->visible() && clip->parent();
}

void BannerCarousel::arrowPressed(int step) {
  showNextBannerIcon(step);
  pause_ = kPauseSeconds;
}

void BannerCarousel::tick() {
  const Clip* clip = clip_.get();
  // While the banner is hidden or off the stage, or the app is inactive, neither counter moves, so
  // the pause and the step time go on later from where they stood.
  if (Orvane::appDeactivatedNow() || !clip || !clip->visible() || !clip->parent() || !clip->onStage()) return;
  const double frame = 1 / (kFramesPerSecond + 0.001);
  // The pause after an arrow press holds time_ still instead of clearing it, so the next automatic
  // step comes after the pause plus what was left of the step time.
  if (pause_ > 0) {
    pause_ -= frame;
    return;
  }
  time_ += frame;
  if (time_ >= kStepSeconds) {
    time_ = 0;
    showNextBannerIcon(+1);
  }
}

}  // namespace ladle
