/*
 * Runs the mixer beside the headless platform's own reckoning of the same sound, then checks that
 * damaged or missing sound files yield no length.
 */
#include "platform/common/mixer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/common/disk.h"
#include "platform/common/sound_files.h"
#include "platform/headless/headless_platform.h"

namespace ladle {
namespace {

TEST(Mixer, PlaysForAsLongAsTheHeadlessPlatformReckons) {
  HeadlessPlatform machine;
  Mixer mixer(machine.assetFolder(), machine.log());
  const auto reckoned = machine.audio().play("Ca", 3);
  const auto heard = mixer.play("Ca", 3);
  const auto muted = mixer.play("Ca", Audio::kForever, 0);

  // One frame's share of samples, so that each mix keeps step with one advanceFrame.
  std::vector<float> samples(Mixer::kSampleRate / kFramesPerSecond);
  int framesApart = 0;
  float loudest = 0;
  while (mixer.isPlaying(heard) || machine.audio().isPlaying(reckoned)) {
    mixer.mix(samples);
    machine.advanceFrame();
    loudest = std::max(loudest, std::ranges::max(samples));
    // Adds up the frames on which one has ended and the other has not, so they may end one frame
    // apart. The limit also stops the loop if one never ends.
    framesApart += mixer.isPlaying(heard) != machine.audio().isPlaying(reckoned);
    ASSERT_LE(framesApart, 1);
  }
  EXPECT_GT(loudest, 0.01);

  // The audible sound is over, so only the muted channel is left: it plays on but adds nothing.
  mixer.mix(samples);
  EXPECT_TRUE(mixer.isPlaying(muted));
  EXPECT_EQ(std::ranges::max(samples), 0);
  EXPECT_EQ(mixer.play("no such sound"), Audio::kNoChannel);
}

// The length is read from the file's first and last pages; a file cut short or not a sound has none.
TEST(SoundFiles, ADamagedFileHasNoLength) {
  HeadlessPlatform machine;
  std::ifstream whole(soundFile(machine.assetFolder(), "Ca"), std::ios::binary);
  const std::string sound{std::istreambuf_iterator<char>(whole), {}};
  // Makes sure that keeping 60 bytes below really cuts the file.
  ASSERT_GT(sound.size(), 200u);
  ASSERT_GT(soundDuration(soundFile(machine.assetFolder(), "Ca")).value_or(0), 0);

  const TemporaryFolder folder;
  for (const auto& [what, bytes] : {std::pair{"headers only", sound.substr(0, 60)},
                                    {"not a sound", std::string("OggS but not really, just words")},
                                    {"empty", std::string()}}) {
    const auto file = folder.path() / "damaged.ogg";
    // The unnamed stream closes at the end of this statement, so the bytes are written before the
    // length is asked. Each pass overwrites the last.
    std::ofstream(file, std::ios::binary) << bytes;
    EXPECT_EQ(soundDuration(file), std::nullopt) << what;
  }
  EXPECT_EQ(soundDuration(folder.path() / "missing.ogg"), std::nullopt);
}

}  // namespace
}  // namespace ladle
