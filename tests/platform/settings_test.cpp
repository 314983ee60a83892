/*
 * Checks how settings are loaded from a JSON file and what the errors say. loadSettings is taken
 * through its stages on one temporary folder: no file, a file that names a missing authority, then
 * both present. parseSettings is fed text directly, with one broken input for each message. Tests
 * match part of the message, so the wording around it may change.
 */
#include "platform/settings.h"

#include <gmock/gmock.h>

#include "platform/common/disk.h"

namespace ladle {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Settings, AreReadFromAFileWithTheAuthorityBesideIt) {
  const TemporaryFolder folder;
  const auto file = folder.path() / "settings.json";
  EXPECT_THAT([&] { loadSettings(file); }, ThrowsMessage<SettingsError>(HasSubstr("settings.json: cannot be read")));

  writeFileAtomically(file, R"({"promo_url": "https://promo.example/", "ca_file": "ca.pem", "adverts": "stand-in"})");
  // ca.pem is not there yet, so loading must fail here and name the key at fault.
  EXPECT_THAT([&] { loadSettings(file); }, ThrowsMessage<SettingsError>(HasSubstr("ca_file")));

  // An empty file is enough, as loading does not look for a certificate in it. The relative name
  // is then resolved against the folder of settings.json, not the working directory.
  writeFileAtomically(folder.path() / "ca.pem", "");
  const Settings settings = loadSettings(file);
  EXPECT_EQ(settings.promoUrl, "https://promo.example/");
  EXPECT_EQ(settings.caFile, folder.path() / "ca.pem");
  EXPECT_EQ(settings.adverts, Adverts::StandIn);
  EXPECT_FALSE(parseSettings("{}").namesServer());
}

TEST(Settings, AnErrorNamesWhatIsWrong) {
  // Each pair is an input and the part of the message that must tell the reader what to mend. The
  // bad game_key is 32 characters long, three for "../" and 29 digits, so its length cannot be
  // what gets it refused.
  const std::pair<const char*, const char*> cases[] = {
      {"{", "not valid JSON"},
      {"[]", "one JSON object"},
      {R"({"makerurl": 1})", "unknown key \"makerurl\""},
      {R"({"maker_url": 1})", "\"maker_url\" must be a text"},
      {R"({"maker_url": "https://maker.example"})", "ends in \"/\""},
      {R"({"promo_url": "file:///etc/"})", "http or https"},
      {R"({"adverts": "real"})", R"("none" or "stand-in")"},
      {R"({"test_devices": ["a", 2]})", "a list of texts"},
      {R"({"game_key": "../5c1e7a90b3d24f68a1c09e47d2b6f"})", "32 lower-case hexadecimal digits"},
  };
  for (const auto& [json, message] : cases) {
    EXPECT_THAT([&] { parseSettings(json); }, ThrowsMessage<SettingsError>(HasSubstr(message))) << json;
  }
}

}  // namespace
}  // namespace ladle
