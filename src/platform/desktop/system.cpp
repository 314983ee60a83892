/*
 * Answers questions about the player's system from environment variables, the XDG user folder
 * list, SDL's locales and the network interfaces. Each answer has a fallback, so callers get a
 * usable value when the system says nothing.
 */
#include "platform/desktop/system.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <fstream>
#include <memory>

namespace ladle {
namespace fs = std::filesystem;
namespace {

// Takes absolute paths alone; an unset, empty or relative value gives the fallback.
fs::path folderFrom(const char* variable, const fs::path& fallback) {
  const char* value = std::getenv(variable);
  return value && *value == '/' ? value : fallback;
}

fs::path home() { return folderFrom("HOME", fs::current_path()); }

bool isOnThisMachine(std::string_view address) {
  return address.find("://localhost") != address.npos || address.find("://127.") != address.npos ||
         address.find("://[::1]") != address.npos;
}

}  // namespace

fs::path defaultDataFolder() { return folderFrom("XDG_DATA_HOME", home() / ".local/share") / "little-ladle"; }

fs::path picturesFolder(const fs::path& fallback) {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
  constexpr std::string_view kHome = "$HOME/";
  fs::path folder = home() / "Pictures";
  std::ifstream names(folderFrom("XDG_CONFIG_HOME", home() / ".config") / "user-dirs.dirs");
  for (std::string line; std::getline(names, line);) {
    if (!line.starts_with(kKey)) continue;
    // For XDG_PICTURES_DIR="$HOME/Art" the key takes 18 characters and the closing quote is at 27,
    // so 9 are kept: $HOME/Art, which becomes Art under the home folder. Without a closing quote
    // the count wraps round and the rest of the line is taken.
    const std::string value = line.substr(kKey.size(), line.rfind('"') - kKey.size());
    folder = value.starts_with(kHome) ? home() / value.substr(kHome.size()) : fs::path(value);
  }
  std::error_code ignored;
  // The error code keeps an unreadable path from throwing; it counts as no folder.
  return fs::is_directory(folder, ignored) ? folder : fallback;
}

std::string systemLanguage() {
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
  // "C" is the locale of a system with none set, not a language.
  if (!locale || !locale->language || std::string_view(locale->language) == "C") return "en";
  return locale->country ? std::string(locale->language) + '-' + locale->country : locale->language;
}

bool hasLink(const Settings& settings) {
  // A server on this machine is reachable with no network at all.
  if (isOnThisMachine(settings.makerUrl) || isOnThisMachine(settings.promoUrl)) return true;
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;  // not knowing is no reason not to try
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> release(first, freeifaddrs);
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    // An interface may be listed without an address, or with one of another family, and neither
    // can carry a request.
    const bool addressed =
        link->ifa_addr && (link->ifa_addr->sa_family == AF_INET || link->ifa_addr->sa_family == AF_INET6);
    // Loopback is left out because it runs even on a machine that is cut off.
    if (addressed && (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK)) return true;
  }
  return false;
}

}  // namespace ladle
