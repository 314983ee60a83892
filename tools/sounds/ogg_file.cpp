/*
 * Stores sounds as mono Ogg Vorbis through libsndfile and reads them back as samples. An update
 * encodes to a neighbouring file first, decodes both that and the old one, and replaces the old
 * one only if the samples differ.
 */
#include "sounds/ogg_file.h"

#include <algorithm>
#include <sndfile.hh>
#include <stdexcept>

namespace ladle::sounds {
namespace {

constexpr double kQuality = 0.3;      // about 70 kbit/s
constexpr std::size_t kBlock = 4096;  // the encoder keeps each block that it is given on the stack

void writeOgg(const std::filesystem::path& file, const Samples& sound) {
  SndfileHandle out(file.string(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, kRate);
  if (out.error()) throw std::runtime_error(file.string() + ": " + out.strError());
  double quality = kQuality;
  out.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  for (std::size_t done = 0; done < sound.size(); done += kBlock) {
    const auto count = static_cast<sf_count_t>(std::min(kBlock, sound.size() - done));
    // Fewer frames taken than offered counts as a failure.
    if (out.write(&sound[done], count) != count) throw std::runtime_error(file.string() + ": " + out.strError());
  }
}

}  // namespace

Samples readOgg(const std::filesystem::path& file) {
  SndfileHandle in(file.string());
  if (in.error()) throw std::runtime_error(file.string() + ": " + in.strError());
  if (in.channels() != 1 || in.samplerate() != kRate) throw std::runtime_error(file.string() + ": not mono, 44.1 kHz");
  Samples sound(static_cast<std::size_t>(in.frames()));
  // Shrinks to the frames that were really decoded, should they be fewer than the header promised.
  sound.resize(static_cast<std::size_t>(in.read(sound.data(), in.frames())));
  return sound;
}

bool updateOgg(const std::filesystem::path& file, const Samples& sound) {
  // Lies in the same folder, so that the rename stays within one file system, and a failed
  // encoding leaves the old file untouched.
  const std::filesystem::path fresh = file.string() + ".new";
  writeOgg(fresh, sound);
  // `writeOgg` has closed its handle by now, so the new file is complete when it is read.
  if (std::filesystem::exists(file) && readOgg(file) == readOgg(fresh)) {
    std::filesystem::remove(fresh);
    return false;
  }
  std::filesystem::rename(fresh, file);
  return true;
}

}  // namespace ladle::sounds
