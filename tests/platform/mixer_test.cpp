#include "platform/common/mixer.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"

namespace ladle {
namespace {

TEST(Mixer, PlaysForAsLongAsTheHeadlessPlatformReckons) {
  HeadlessPlatform machine;
  Mixer mixer(machine.assetFolder(), machine.log());
  const auto reckoned = machine.audio().play("Ca", 3);
  const auto heard = mixer.play("Ca", 3);
  const auto muted = mixer.play("Ca", Audio::kForever, 0);

  std::vector<float> samples(Mixer::kSampleRate / kFramesPerSecond);
  int framesApart = 0;
  float loudest = 0;
  while (mixer.isPlaying(heard) || machine.audio().isPlaying(reckoned)) {
    mixer.mix(samples);
    machine.advanceFrame();
    loudest = std::max(loudest, std::ranges::max(samples));
    framesApart += mixer.isPlaying(heard) != machine.audio().isPlaying(reckoned);
    ASSERT_LE(framesApart, 1);
  }
  EXPECT_GT(loudest, 0.01);

  mixer.mix(samples);
  EXPECT_TRUE(mixer.isPlaying(muted));
  EXPECT_EQ(std::ranges::max(samples), 0);
  EXPECT_EQ(mixer.play("no such sound"), Audio::kNoChannel);
}

}  // namespace
}  // namespace ladle
