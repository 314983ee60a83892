#pragma once

#include "display/clip.h"
#include "display/runtime.h"
#include "privacy/advert_consent.h"
#include "privacy/boot_up.h"
#include "privacy/document.h"

namespace ladle {

/// An adult outside the EU, who lets the game keep what it likes on the device: the consent layer is made without
/// running, so that a view can be tried on its own with the storage right.
struct StorageAllowed : Document {
  StorageAllowed() {
    BootUp& sequence = BootUp::init(*this);
    AdvertConsent::init();
    sequence.remove();
  }
  Clip& clip() override { return holder; }
  Clip* bar_content() override { return nullptr; }
  void setPreloaderActive(bool) override {}

  Clip& holder = stage().make<Clip>(Seed("promo/more_games_icon"));
};

}  // namespace ladle
