/*
 * Checks the registry that makes records of effects and music by name, first on its own and then
 * as the preloader fills it in the running application. The registry has to be made by init before
 * it can be reached, and each batch is announced by a started and an ended event on a dispatcher
 * that works before that. The fixtures subscribe in their constructors, ahead of any init or tick
 * in the test, and compare the events they collected with the registry's tables.
 */
#include "shell/sound_play_control.h"

#include <gmock/gmock.h>

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/application.h"
#include "display/hooks.h"
#include "platform/asset_folder.h"
#include "platform/common/disk.h"
#include "shell/game_main.h"
#include "support/on_display.h"

namespace ladle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Registry = SoundPlayControl;

// Keeps the table's own order, which the ElementsAre checks compare along with the names.
std::vector<std::string> keysOf(const Registry::Table& table) {
  std::vector<std::string> keys;
  for (const auto& [name, record] : table) keys.push_back(name);
  return keys;
}

struct SoundRegistry : testing::Test, OnDisplay {
  SoundRegistry() {
    for (const auto name : {Registry::COPY_STARTED, Registry::COPY_ENDED, Registry::SET_SOUND_STARTED,
                            Registry::SET_SOUND_ENDED, Registry::SET_MUSIC_STARTED, Registry::SET_MUSIC_ENDED}) {
      // The name is captured by copy because the loop variable is gone by the time an event
      // arrives.
      listening.on(Registry::dispatcher(), name, [this, name] { heard.emplace_back(name); });
    }
  }

  std::vector<std::string> heard;
  Hooks listening;
};

// Passes only if make throws a logic_error with exactly this message; an exception of another type
// leaves the helper and fails the test.
template <class Made>
void expectRefusal(Made make, const char* message) {
  try {
    make();
    ADD_FAILURE() << "made without refusal";
  } catch (const std::logic_error& refusal) {
    EXPECT_STREQ(refusal.what(), message);
  }
}

TEST_F(SoundRegistry, IsMadeOnlyByInitWhichAnnouncesAtOnceAndKeepsTheFirstRegistry) {
  expectRefusal([] { Registry::instance(); }, "Call init method first");
  expectRefusal([] { Registry made; }, "Instantiate with init() first");
  EXPECT_THAT(heard, IsEmpty());

  Registry::init();
  const Registry* first = &Registry::instance();
  EXPECT_EQ(first->folder(), "assets/sounds/");
  // Made between the two calls of init, so that a second call that emptied the tables would be
  // noticed.
  Registry::instance().setSound(std::array<std::string_view, 1>{"Chi"});
  Registry::init("elsewhere/");
  EXPECT_EQ(&Registry::instance(), first);
  EXPECT_EQ(first->folder(), "elsewhere/");
  EXPECT_THAT(keysOf(first->effects()), ElementsAre("Chi")) << "a second init keeps what was made";
  EXPECT_THAT(heard, ElementsAre("COPY_STARTED", "COPY_ENDED", "SET_SOUND_STARTED", "SET_SOUND_ENDED", "COPY_STARTED",
                                 "COPY_ENDED"));
}

TEST_F(SoundRegistry, MakesMusicOnceAndEffectsAnewEachReadyButTheMusic) {
  Registry::init();
  Registry& registry = Registry::instance();
  registry.stopSound();
  registry.stopMusic();
  registry.stopSound("Chi");
  heard.clear();

  registry.setMusic(std::array<std::string_view, 1>{"BgMusic"});
  // Repeats the name both within the batch and from the call before; one record must remain, and
  // each call still announces its start and end.
  registry.setMusic(std::array<std::string_view, 2>{"BgMusic", "BgMusic"});
  registry.setSound(std::array<std::string_view, 2>{"Chi", "QIE"});
  registry.setSound(std::array<std::string_view, 1>{"Chi"});
  EXPECT_THAT(heard, ElementsAre("SET_MUSIC_STARTED", "SET_MUSIC_ENDED", "SET_MUSIC_STARTED", "SET_MUSIC_ENDED",
                                 "SET_SOUND_STARTED", "SET_SOUND_ENDED", "SET_SOUND_STARTED", "SET_SOUND_ENDED"));
  ASSERT_THAT(keysOf(registry.music()), ElementsAre("BgMusic"));
  ASSERT_THAT(keysOf(registry.effects()), ElementsAre("Chi", "QIE"));
  const Registry::Record& music = registry.music().at("BgMusic");
  EXPECT_EQ(music.sound, "BgMusic");
  EXPECT_FALSE(music.loaded);
  EXPECT_EQ(music.channel, Audio::kNoChannel);
  EXPECT_TRUE(registry.effects().at("Chi").loaded);

  // The records hold no channel and one name is unknown, so none of these calls may reach the
  // audio or throw.
  registry.stopSound();
  registry.stopSound("Absent");
  registry.stopMusic("BgMusic");
  EXPECT_THAT(machine.audio().played, IsEmpty()) << "nothing plays through the registry";
  EXPECT_THAT(machine.audio().stopped, IsEmpty());
}

TEST_F(SoundRegistry, FailsAtTheFirstNameWithoutASound) {
  Registry::init();
  heard.clear();
  // The bad name stands in the middle: Chi before it stays made, QIE after it is never reached,
  // and the exception leaves the batch without its ended event.
  const std::array<std::string_view, 3> batch{"Chi", "NoSuchSound", "QIE"};
  EXPECT_THROW(Registry::instance().setSound(batch), Registry::UnknownSound);
  EXPECT_THAT(keysOf(Registry::instance().effects()), ElementsAre("Chi"));
  EXPECT_THAT(heard, ElementsAre("SET_SOUND_STARTED"));
}

/// The game's own assets, but for one sound.
class AssetsWithout {
 public:
  explicit AssetsWithout(std::string_view soundFile) {
    namespace fs = std::filesystem;
    const fs::path own = defaultAssetFolder();
    for (const auto& entry : fs::directory_iterator(own)) {
      if (entry.path().filename() != "sounds")
        fs::create_directory_symlink(entry.path(), copy_.path() / entry.path().filename());
    }
    // A real folder with one link per file. Linking the whole folder, as is done for its
    // neighbours, would leave no way to drop a single sound without touching the game's own
    // assets.
    fs::create_directory(copy_.path() / "sounds");
    for (const auto& entry : fs::directory_iterator(own / "sounds")) {
      if (entry.path().filename() != soundFile)
        fs::create_symlink(entry.path(), copy_.path() / "sounds" / entry.path().filename());
    }
  }

  HeadlessOptions options() const { return {.assetFolder = copy_.path()}; }

 private:
  TemporaryFolder copy_;
};

/// Each batch of effects the preloader has the registry make, by the tick it came on.
struct Warmup : testing::Test, AssetsWithout, Headless<Application> {
  // The order of the bases matters: the asset folder is complete before the application is built
  // from options(), and is removed only after the application is gone.
  explicit Warmup(std::string_view missing = "") : AssetsWithout(missing), Headless(options()) {
    listening.on(Registry::dispatcher(), Registry::SET_SOUND_ENDED, [this] {
      std::set<std::string> batch;
      for (const auto& [name, record] : Registry::instance().effects()) {
        // The table holds the effects of all batches so far, so only names not seen before are
        // counted to the batch that has just ended.
        if (made.insert(name).second) batch.insert(name);
      }
      batches.push_back(batch);
      ticks.push_back(runtime().ticks());
    });
  }

  std::set<std::string> made;
  std::vector<std::set<std::string>> batches;
  std::vector<long> ticks;
  Hooks listening;
};

TEST_F(Warmup, MakesTheEffectsFiveATickWhileThePreloaderCounts) {
  runner.tick(8 * kFramesPerSecond);
  ASSERT_EQ(batches.size(), 11U);
  EXPECT_THAT(batches.front(), UnorderedElementsAre("Chi", "QIE", "Do", "Dao", "Yeti"));
  EXPECT_THAT(batches[9],
              UnorderedElementsAre("gratingsound", "dough_processing", "Boiling_Water", "WaterDrips", "Spatula"));
  EXPECT_THAT(batches.back(), UnorderedElementsAre("ketchup2", "whistle", "egg", "crack"));
  // Ten full batches of five and a last one of four; eleven batches on successive ticks lie ten
  // ticks apart from first to last.
  EXPECT_EQ(made.size(), 54U);
  EXPECT_EQ(ticks.back() - ticks.front(), 10) << "one batch a tick";
  EXPECT_THAT(keysOf(Registry::instance().music()), ElementsAre("BgMusic"));
}

struct WarmupWithoutASound : Warmup {
  WarmupWithoutASound() : Warmup("Fa.ogg") {}
};

TEST_F(WarmupWithoutASound, LosesTheRestOfThatBatchAndStartsTheGameAllTheSame) {
  runner.tick(8 * kFramesPerSecond);
  const auto& effects = Registry::instance().effects();
  // Fa heads its batch of five, so its failure costs all five names and 54 less 5 are left; drink2
  // closes the batch before.
  EXPECT_EQ(effects.size(), 49U);
  EXPECT_TRUE(effects.contains("drink2")) << "the name before the missing one is made";
  for (const char* lost : {"Fa", "finish", "food_out", "hit", "jar"}) EXPECT_FALSE(effects.contains(lost)) << lost;
  EXPECT_TRUE(effects.contains("La")) << "the next batch is made";
  EXPECT_NE(gameMain().find("main"), nullptr);
  EXPECT_GT(gameMain().currentFrame(), 1);
}

}  // namespace
}  // namespace ladle
