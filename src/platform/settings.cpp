/*
 * Reads the settings file, a single JSON object, into a `Settings` and rejects whatever it does
 * not understand. Each key goes through `apply`, which picks the field and the check its value
 * must pass; keys that are absent keep the defaults of the struct. Problems found on the way
 * surface as `SettingsError`, and `loadSettings` puts the file's name in front of the message.
 */
#include "platform/settings.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/address.h"
#include "platform/common/disk.h"

namespace ladle {
namespace {

/// One key of the file with its value, read as whatever the key calls for.
struct Entry {
  // Both are references into the parsed document, so an entry must not outlive the loop step that
  // made it.
  const std::string& key;
  const nlohmann::json& value;

  void require(bool holds, std::string_view expected) const {
    if (!holds) throw SettingsError(fmt::format("\"{}\" must be {}, not {}", key, expected, value.dump()));
  }

  std::string text() const {
    require(value.is_string(), "a text");
    return value.get<std::string>();
  }

  // An empty list passes, as there is no item that fails the test.
  std::vector<std::string> texts() const {
    require(value.is_array() && std::all_of(value.begin(), value.end(), [](auto& item) { return item.is_string(); }),
            "a list of texts");
    return value.get<std::vector<std::string>>();
  }

  std::string baseAddress() const {
    require(isWebAddress(text()) && text().ends_with('/'), "an http or https address that ends in \"/\"");
    return text();
  }

  // The value must be a JSON text even where the digits are decimal: "12345678" passes for
  // `app_group_key`, the bare number 12345678 fails in `text`.
  std::string digits(std::size_t count, std::string_view alphabet, std::string_view kind) const {
    require(text().size() == count && text().find_first_not_of(alphabet) == std::string::npos,
            fmt::format("{} {} digits", count, kind));
    return text();
  }

  Adverts adverts() const {
    require(value == "none" || value == "stand-in", R"("none" or "stand-in")");
    return value == "none" ? Adverts::None : Adverts::StandIn;
  }
};

// An unknown key is an error, so a misspelt one cannot silently leave its default in force.
void apply(const Entry& entry, Settings& settings) {
  // clang-format off
  if (entry.key == "maker_url") settings.makerUrl = entry.baseAddress();
  else if (entry.key == "promo_url") settings.promoUrl = entry.baseAddress();
  else if (entry.key == "ca_file") settings.caFile = entry.text();
  else if (entry.key == "adverts") settings.adverts = entry.adverts();
  else if (entry.key == "interstitial_unit") settings.interstitialUnit = entry.text();
  else if (entry.key == "rewarded_unit") settings.rewardedUnit = entry.text();
  else if (entry.key == "test_devices") settings.testDevices = entry.texts();
  else if (entry.key == "game_key") settings.gameKey = entry.digits(32, "0123456789abcdef", "lower-case hexadecimal");
  else if (entry.key == "app_group_key") settings.appGroupKey = entry.digits(8, "0123456789", "decimal");
  else throw SettingsError(fmt::format("unknown key \"{}\"", entry.key));
  // clang-format on
}

}  // namespace

Settings parseSettings(std::string_view json) {
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(json);
  } catch (const nlohmann::json::exception& error) {
    // Rethrown as the type that `loadSettings` catches; otherwise the file's name would be missing
    // from the message.
    throw SettingsError(fmt::format("not valid JSON: {}", error.what()));
  }
  if (!document.is_object()) throw SettingsError("the settings must be one JSON object");

  Settings settings;
  for (const auto& [key, value] : document.items()) apply({key, value}, settings);
  return settings;
}

Settings loadSettings(const std::filesystem::path& file) {
  try {
    const auto text = readFile(file);
    if (!text) throw SettingsError("cannot be read");
    Settings settings = parseSettings(*text);
    if (!settings.caFile.empty()) {
      // An absolute `ca_file` stays as it is, because `/` on paths drops the left side when the
      // right one is absolute.
      settings.caFile = file.parent_path() / settings.caFile;
      // The content is thrown away; reading it here reports a bad path at loading time.
      if (!readFile(settings.caFile)) {
        throw SettingsError(fmt::format("\"ca_file\" names {}, which cannot be read", settings.caFile.string()));
      }
    }
    return settings;
  } catch (const SettingsError& error) {
    throw SettingsError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

}  // namespace ladle
