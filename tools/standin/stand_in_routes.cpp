/*
 * Looks up each request's path in a table of handlers, and reads the served files from disk at
 * each call, so that an edited script or page shows without a restart.
 */
#include "stand_in_routes.h"

#include <fstream>
#include <sstream>

namespace ladle {
namespace {

constexpr int kNotFound = 404;

// A file that cannot be opened gives an empty string, not an exception.
std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

LoopbackServer::Reply StandInRoutes::answer(const LoopbackServer::Call& call) const {
  // The path has to match exactly; there are no prefixes or patterns.
  const auto route = routes_.find(call.path);
  if (route == routes_.end()) return {.body = "no such page", .status = kNotFound};
  return route->second(call);
}

std::filesystem::path standInSite() { return LADLE_STANDIN_SITE; }

void addMakerRoutes(StandInRoutes& routes, const std::filesystem::path& script, const std::filesystem::path& page) {
  routes.add("/consent.php", [script](const LoopbackServer::Call& call) -> LoopbackServer::Reply {
    // The field's presence alone decides; its value is not looked at.
    if (call.fields.contains("application_id")) return {.body = contents(script)};
    return {.body = "ok"};
  });
  routes.add("/privacy.mobile.html",
             [page](const LoopbackServer::Call&) -> LoopbackServer::Reply { return {.body = contents(page)}; });
}

}  // namespace ladle
