#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "display/event.h"

namespace ladle {

/// The device reports that an application was removed.
struct PackageManagerEvent : Event {
  static constexpr std::string_view PACKAGE_REMOVED = "packagemanager:packageremoved";

  PackageManagerEvent(std::string_view type, std::optional<std::string> name)
      : Event(type), packageName(std::move(name)) {}

  std::optional<std::string> packageName;
};

/// The plug-in's error, with the level text its native side sent.
struct PluginErrorEvent : Event {
  static constexpr std::string_view ERROR = "error";

  explicit PluginErrorEvent(std::string_view level) : Event(ERROR), text(level) {}

  std::string text;
};

}  // namespace ladle
