#pragma once

#include <filesystem>
#include <string>

#include "stand_in_routes.h"

namespace ladle {

/// The cross-promotion server: `index.php` answers by its route `r` with sets of the invented games of
/// `site/games.json`, and every picture under the site is served at its own path (banner thumbnails also at
/// `images/uploads/`). `base` is the server's own address, which the sets' picture addresses begin with.
void addPromoRoutes(StandInRoutes& routes, const std::string& base,
                    const std::filesystem::path& site = standInSite() / "promo");

}  // namespace ladle
