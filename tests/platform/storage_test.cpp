/*
 * Follows stores, files and saved pictures from the game to the disk and back. Most tests write
 * through one HeadlessPlatform and then read the folder, or open a second platform on it, so that
 * what is compared came from the disk and not from memory. Writing happens behind the game, so
 * tests either poll, settle the writer or end the machine before they look. Folders under
 * /dev/null stand for a disk that refuses every write, since nothing can be created below a device
 * file.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "platform/common/write_behind.h"
#include "platform/headless/headless_platform.h"
#include "support/on_display.h"

namespace ladle {
namespace {

/// How long a test waits for a file written behind the game, and how often it looks.
constexpr auto kDiskGrace = std::chrono::seconds(10);
constexpr auto kPollPause = std::chrono::milliseconds(5);

TEST(Stores, ReachTheDiskWithinASecondAndStayInTheirFolder) {
  HeadlessPlatform first;
  first.advanceFrame();
  first.stores().open("../a/b").setNumber("level", 7);
  // One second of frames is what the store is given to hand its change over without a flush.
  for (int frame = 0; frame < kFramesPerSecond; ++frame) first.advanceFrame();
  // The game hands the store to the disk and plays on; the file follows a moment later.
  const auto file = first.dataFolder() / "stores" / "..%2Fa%2Fb.json";
  // Frames are simulated but the disk works in real time, so the test polls against a steady clock
  // and does not tick further.
  const auto givenUp = std::chrono::steady_clock::now() + kDiskGrace;
  while (!exists(file) && std::chrono::steady_clock::now() < givenUp) std::this_thread::sleep_for(kPollPause);
  // The slashes in the name become %2F, which keeps it a single file name inside "stores".
  // Unescaped, "../a/b" would have landed in a folder "a" beside "stores", which the next check
  // rules out.
  EXPECT_EQ(HeadlessPlatform({.dataFolder = first.dataFolder()}).stores().open("../a/b").number("level"), 7);
  EXPECT_FALSE(exists(first.dataFolder() / "a"));
}

TEST(WriteBehind, WritesTheLatestBytesOfEachFileAndTellsWhatWasRefused) {
  TemporaryFolder data;
  const auto kept = data.path() / "kept.json", refused = std::filesystem::path("/dev/null/refused.json");
  std::vector<WriteBehind::Outcome> outcomes;
  {
    WriteBehind writer;
    // Writes to one file may overtake each other: "1" and "2" can be replaced before they reach
    // the disk, and only "3" is promised.
    for (const char* bytes : {"1", "2", "3"}) writer.write(kept, bytes);
    writer.write(refused, "x");
    writer.settle();
    EXPECT_EQ(readFile(kept), "3");
    outcomes = writer.takeOutcomes();
    // Handed over after the last settle, so it reaches the disk only if the writer's destructor
    // finishes its work.
    writer.write(kept, "4");
  }
  EXPECT_EQ(readFile(kept), "4") << "what was handed is written before the writer stops";
  ASSERT_FALSE(outcomes.empty());
  EXPECT_EQ(outcomes.back().file, refused);
  EXPECT_TRUE(outcomes.back().error);
  // The number of outcomes depends on how many of the early writes were merged, so the test checks
  // the last one and the absence of errors before it, not a count.
  for (std::size_t i = 0; i + 1 < outcomes.size(); ++i) EXPECT_FALSE(outcomes[i].error) << outcomes[i].file;
}

TEST(Stores, AreWrittenAtOnceWhenTheGameLeavesOrEnds) {
  for (const auto leave : {&HeadlessRunner::deactivate, &HeadlessRunner::exit}) {
    TemporaryFolder data;
    {
      OnDisplay display({.dataFolder = data.path()});
      platform().stores().open("recipes").setFlag("unlocked8", true);
      (display.runner.*leave)();
      // The display is still alive here, so the flag must have been written by leaving itself and
      // not by the teardown at the end of the block.
      EXPECT_TRUE(HeadlessPlatform({.dataFolder = data.path()}).stores().open("recipes").flag("unlocked8"));
    }
  }
}

TEST(Stores, ADamagedOneIsSetAsideAndARefusedWriteIsLoggedOnce) {
  HeadlessPlatform machine;
  writeFileAtomically(machine.dataFolder() / "stores/recipes.json", "{\"cut");
  EXPECT_FALSE(machine.stores().open("recipes").has("cut"));
  // The damaged bytes are moved to a new name, so the store starts empty without destroying what
  // was there.
  EXPECT_EQ(readFile(machine.dataFolder() / "stores/recipes.json.damaged"), "{\"cut");

  HeadlessPlatform diskless({.dataFolder = "/dev/null/data"});
  Store& store = diskless.stores().open("recipes");
  store.setFlag("unlocked8", true);
  // Both flushes run, because the second is skipped only if the first succeeds. That gives two
  // refusals for the single warning expected below, while the flag stays readable in memory.
  EXPECT_FALSE(store.flush() || store.flush());
  EXPECT_TRUE(store.flag("unlocked8"));
  EXPECT_EQ(diskless.log().warnings.size(), 1u);
}

TEST(Files, HoldOneStringAndStayInTheirFolder) {
  HeadlessPlatform machine;
  Files& files = machine.files();
  // 0x182 is 386, a length that needs both bytes of the prefix: 0x01 then 0x82, high byte first. A
  // shorter text would not show the byte order.
  const std::string text(0x182, 'x');
  EXPECT_TRUE(files.writeString(Folder::User, "a/list.str", text));
  // 0x10000 is one more than a two-byte length can hold. The refusal must leave the earlier text
  // in place, as the reads below show.
  EXPECT_FALSE(files.writeString(Folder::User, "a/list.str", std::string(0x10000, 'y')));
  EXPECT_EQ(files.read(Folder::User, "a/list.str"), "\x01\x82" + text);
  EXPECT_EQ(files.readString(Folder::User, "a/list.str"), text);
  // The prefix promises 386 bytes but one follows, so readString gives nothing instead of a short
  // text.
  files.write(Folder::User, "cut", "\x01\x82x");
  EXPECT_FALSE(files.readString(Folder::User, "cut"));
  EXPECT_FALSE(files.write(Folder::User, "a/../../out", "x"));
  EXPECT_FALSE(files.read(Folder::User, "/etc/passwd"));
}

TEST(Files, WrittenBehindReadAsWrittenAndAreKeptWhenTheGameEnds) {
  TemporaryFolder data;
  {
    HeadlessPlatform machine({.dataFolder = data.path()});
    Files& files = machine.files();
    EXPECT_TRUE(files.writeStringBehind(Folder::Storage, "games/list.str", "soup,cake"));
    // The bytes may not be on the disk yet, so reads and listings must take waiting writes into
    // account.
    EXPECT_EQ(files.readString(Folder::Storage, "games/list.str"), "soup,cake");
    EXPECT_EQ(files.list(Folder::Storage, "games"), std::vector<std::string>{"list.str"});
    EXPECT_FALSE(files.writeStringBehind(Folder::Storage, "games/list.str", std::string(0x10000, 'y')));
    files.writeBehind(Folder::Storage, "games/icon.ibm", "png");
    files.writeBehind(Folder::Storage, "../out", "x");
    // A count of one also shows that the overlong text was turned down through its return value,
    // without a warning.
    EXPECT_EQ(machine.log().warnings.size(), 1u) << "a path that leaves its folder is refused at once";
  }
  // Ending the block destroyed the first machine, which must have finished its waiting writes for
  // this one to find them.
  HeadlessPlatform again({.dataFolder = data.path()});
  EXPECT_EQ(again.files().read(Folder::Storage, "games/icon.ibm"), "png");
  EXPECT_EQ(again.files().readString(Folder::Storage, "games/list.str"), "soup,cake");

  HeadlessPlatform diskless({.dataFolder = "/dev/null/data"});
  diskless.files().writeBehind(Folder::Storage, "list.str", "x");
  // A write that was refused must not go on being reported as a file that exists.
  EXPECT_FALSE(diskless.files().exists(Folder::Storage, "list.str"));
  EXPECT_EQ(diskless.log().warnings.size(), 1u) << "a refused write is logged";
}

TEST(SaveDialog, NeverOverwrites) {
  HeadlessPlatform machine;
  for (const char* bytes : {"first", "second"}) machine.saveDialog().save("meal.jpg", bytes);
  EXPECT_EQ(readFile(machine.dataFolder() / "pictures/meal.jpg"), "first");
  EXPECT_EQ(readFile(machine.dataFolder() / "pictures/meal-2.jpg"), "second");
}

}  // namespace
}  // namespace ladle
