#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "support/loopback_server.h"

namespace ladle {

/// The answers of a stand-in for the maker's servers, by path. Each service adds its own routes, so one program can
/// stand in for the consent server and the cross-promotion server at once.
class StandInRoutes {
 public:
  using Route = std::function<LoopbackServer::Reply(const LoopbackServer::Call&)>;

  void add(const std::string& path, Route route) { routes_[path] = std::move(route); }
  /// A path that no route knows answers 404.
  LoopbackServer::Reply answer(const LoopbackServer::Call& call) const;

 private:
  std::map<std::string, Route> routes_;
};

/// The folder with the consent script and the privacy page that the stand-in serves.
std::filesystem::path standInSite();

/// The consent endpoint and the privacy page: a download (with `application_id`) gets the script of the given file,
/// a callback gets "ok".
void addMakerRoutes(StandInRoutes& routes, const std::filesystem::path& script = standInSite() / "consent_script.txt",
                    const std::filesystem::path& page = standInSite() / "privacy.mobile.html");

}  // namespace ladle
