#pragma once

#include <filesystem>

#include "sounds/samples.h"

namespace ladle::sounds {

/// Throws unless the file is a mono sound at `kRate`.
Samples readOgg(const std::filesystem::path& file);

/// Writes an Ogg Vorbis file, unless the one that is there already sounds the same: each encoding gets a random
/// serial number, which version control would see as a change. True when the file was written.
bool updateOgg(const std::filesystem::path& file, const Samples& sound);

}  // namespace ladle::sounds
