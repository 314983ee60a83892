/*
 * Answers cross-promotion requests from a JSON list of games, parsed once, and from a folder of
 * pictures. Each kind of request gets the same games reshaped into its own set, and the login
 * answer bundles the three sets. The requests share one counter of impressions, which decides the
 * game that leads the interstitials: an impression raises it, a login only reads it. The picture
 * routes are laid out once, from the files present at that time, but each file is read anew at
 * each request.
 */
#include "promo_routes.h"

#include <atomic>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

namespace ladle {
namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

constexpr int kMasterId = 4711;
constexpr std::string_view kPictures[] = {".png", ".jpg"};

// A file that cannot be opened gives an empty string, so a missing games.json shows up as a parse
// exception in the constructor below.
std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The games, their pictures and the answers made of them.
class PromoSite {
 public:
  // The base is joined straight to "promo/", so it has to end with a slash.
  PromoSite(std::string base, fs::path folder) : base_(std::move(base)), folder_(std::move(folder)) {
    games_ = json::parse(contents(folder_ / "games.json"));
  }

  // Icons go out as bare file names, unlike the full addresses of moreApps(); the routes under
  // /images/uploads/ answer for such names.
  json banners() const {
    json games = json::array();
    for (const json& game : games_) {
      games.push_back({{"game_id", game["game_id"]},
                       {"campaign_id", game["campaign_id"]},
                       {"icon", game["slug"].get<std::string>() + ".png"},
                       {"market_url", game["market_url"]},
                       {"name", game["title"]}});
    }
    return {{"total", games.size()}, {"games", games}};
  }

  json moreApps() const {
    json games = json::array();
    for (const json& game : games_) {
      games.push_back({{"campaign_id", game["campaign_id"]},
                       {"id_game", game["game_id"]},
                       {"title", game["title"]},
                       {"icon_url", base_ + "promo/games/" + game["slug"].get<std::string>() + ".png"},
                       {"icon_last_update", game["icon_last_update"]},
                       {"market_url", game["market_url"]},
                       {"priority", game["priority"]},
                       {"featured", game["featured"]}});
    }
    return {{"total", games.size()}, {"games", games}};
  }

  /// The games with creatives, the `turn`-th first, so that each impression brings the next game forward.
  json interstitials(std::size_t turn) const {
    json games = json::array();
    for (const json& game : games_) {
      json creatives = creativesOf(game["slug"].get<std::string>());
      // A game without pictures is left out, so this set can be shorter than the other two, or
      // empty.
      if (creatives.empty()) continue;
      games.push_back({{"campaign_id", game["campaign_id"]},
                       {"game_id", game["game_id"]},
                       {"interstitial_creative_id", game["campaign_id"].get<int>() * 10 + 1},
                       {"market_url", game["market_url"]},
                       {"creative_set", creatives}});
    }
    // The emptiness test keeps the modulo from dividing by zero. With games A, B and C, turn 4
    // gives 4 % 3 = 1 and so the order B, C, A.
    if (!games.empty()) std::rotate(games.begin(), games.begin() + turn % games.size(), games.end());
    return {{"games", games}, {"frame_template", frameTemplate()}};
  }

  json authentication(std::size_t turn) const {
    return {{"success", true},
            {"master_id", kMasterId},
            {"banners", banners()},
            {"moreapps", moreApps()},
            {"interstitials", interstitials(turn)},
            {"banner_version", 2},
            {"banner_align", 0},
            {"image_h", "banner_h.png"},
            {"image_v", "banner_v.png"}};
  }

 private:
  /// Pictures named SLUG_RATIO, the ratio being 100 times the shape they were made for over 4:3.
  json creativesOf(const std::string& slug) const {
    json creatives = json::array();
    const fs::path folder = folder_ / "interstitial";
    if (!fs::is_directory(folder)) return creatives;
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().stem().string();
      if (!name.starts_with(slug + "_") || !isPicture(entry.path())) continue;
      // For the slug "pie", "pie_133.png" gives the ratio 133. "pie_shop_133.png" passes the
      // prefix test too, but leaves "shop_133", which the digit test drops, so it stays with the
      // game "pie_shop".
      const std::string ratio = name.substr(slug.size() + 1);
      if (ratio.empty() || ratio.find_first_not_of("0123456789") != std::string::npos) continue;
      creatives.push_back({{"ratio", std::stoi(ratio)},
                           {"creative_url", base_ + "promo/interstitial/" + entry.path().filename().string()}});
    }
    return creatives;
  }

  /// The interstitial's own template where its art gives one, with the server's address put in.
  json frameTemplate() const {
    const fs::path file = folder_ / "interstitial" / "template.json";
    if (fs::exists(file)) {
      std::string text = contents(file);
      // Each pass replaces one mark, 8 being the length of "{server}", until none is left; the
      // text is parsed only after that.
      for (std::size_t at; (at = text.find("{server}")) != std::string::npos;) text.replace(at, 8, base_);
      return json::parse(text);
    }
    return {{"fill_width", 90},       {"fill_height", 90},
            {"x_align", "center"},    {"y_align", "center"},
            {"x_offset", 0},          {"y_offset", 0},
            {"btn_close_x", 96},      {"btn_close_y", 4},
            {"bg_color", 0x2A1A40},   {"bg_alpha", 70},
            {"pic_frame", "default"}, {"pic_btn_close", "default"},
            {"btn_close_scale", 0},   {"additional_elements", json::array()}};
  }

  static bool isPicture(const fs::path& file) {
    const std::string extension = file.extension().string();
    return std::ranges::find(kPictures, extension) != std::end(kPictures);
  }

  std::string base_;
  fs::path folder_;
  json games_;
};

LoopbackServer::Reply jsonReply(const json& body) { return {.body = body.dump()}; }

}  // namespace

void addPromoRoutes(StandInRoutes& routes, const std::string& base, const fs::path& site) {
  // Shared pointers keep the site and the counter alive after this function returns. They also let
  // the handler be copied, as std::function requires, which an atomic held by value would prevent.
  auto promo = std::make_shared<const PromoSite>(base, site);
  auto turn = std::make_shared<std::atomic<std::size_t>>(0);
  routes.add("/index.php", [promo, turn](const LoopbackServer::Call& call) -> LoopbackServer::Reply {
    const auto route = call.fields.find("r");
    // A request without `r` is treated like one with an unknown route and ends in the 404.
    const std::string r = route == call.fields.end() ? "" : route->second;
    if (r == "getAuth/index") return jsonReply(promo->authentication(*turn));
    if (r == "campaign/view") return jsonReply(promo->banners());
    if (r == "campaign/viewMoreapps") return jsonReply(promo->moreApps());
    if (r == "sendData/interstitialImpression") {
      // The counter is raised before it is used, so the first impression gets turn 1 and the
      // second game leads.
      return jsonReply({{"result", "ok"}, {"interstitials", promo->interstitials(++*turn)}});
    }
    // This has to stay above the prefix test, which would otherwise answer it with a plain "ok".
    if (r == "sendData/packageRemove") return jsonReply({{"keys", json::array()}});
    if (r.starts_with("sendData/")) return {.body = "ok"};
    return {.body = "no such route", .status = 404};
  });
  for (const auto& entry : fs::recursive_directory_iterator(site)) {
    if (!entry.is_regular_file()) continue;
    const fs::path file = entry.path();
    // The generic form has forward slashes on every platform, as the request paths and the
    // "games/" test need.
    const std::string relative = fs::relative(file, site).generic_string();
    const auto serve = [file](const LoopbackServer::Call&) -> LoopbackServer::Reply {
      return {.body = contents(file)};
    };
    routes.add("/promo/" + relative, serve);
    // Folders below games/ are dropped from this path, so of two files with the same name the one
    // added last is served.
    if (relative.starts_with("games/")) routes.add("/images/uploads/" + file.filename().string(), serve);
  }
}

}  // namespace ladle
