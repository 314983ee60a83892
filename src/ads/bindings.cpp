/*
 * Binds the advert symbols to their clip classes, so that creating a symbol yields the class its
 * callers cast to.
 */
#include "ads/bindings.h"

#include "ads/loading.h"
#include "ads/nnetwork.h"
#include "ads/rate_us_btn.h"
#include "display/library/library.h"

namespace ladle {

void bindAds(Library& library) {
  library.bind<Loading>(Loading::kSymbol);
  library.bind<NNetworkDialog>(NNetworkDialog::kSymbol);
  library.bind<RateUsBtn>("ads/RateUsBtn");
}

}  // namespace ladle
