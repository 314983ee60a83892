/*
 * Loads application.xml anew on each call and copies its id and version into a DeviceInfo,
 * throwing when the file cannot be read or parsed.
 */
#include "platform/common/descriptor.h"

#include <pugixml.hpp>
#include <stdexcept>

#include "platform/asset_folder.h"

namespace ladle {

DeviceInfo describeApplication() {
  const auto file = defaultAssetFolder() / "application.xml";
  pugi::xml_document descriptor;
  if (const auto parsed = descriptor.load_file(file.c_str()); !parsed) {
    throw std::runtime_error(file.string() + ": " + parsed.description());
  }
  const pugi::xml_node application = descriptor.child("application");
  // A missing element reads as an empty string, so a descriptor without versionNumber gives "LNX "
  // and no exception.
  const std::string version = application.child_value("versionNumber");
  return {.manufacturer = "Linux",
          .operatingSystem = "Linux",
          .runtimeVersion = "LNX " + version,
          .applicationId = application.child_value("id"),
          .applicationVersion = version};
}

}  // namespace ladle
