#include "platform/common/sound_files.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cmath>

namespace ladle {

std::filesystem::path soundFile(const std::filesystem::path& assetFolder, std::string_view name) {
  return assetFolder / "sounds" / (std::string(name) + ".ogg");
}

std::optional<Millis> soundDuration(const std::filesystem::path& file) {
  OggVorbis_File vorbis;
  if (ov_fopen(file.c_str(), &vorbis) != 0) return std::nullopt;
  const double seconds = ov_time_total(&vorbis, -1);
  ov_clear(&vorbis);
  return std::llround(seconds * 1000);
}

}  // namespace ladle
