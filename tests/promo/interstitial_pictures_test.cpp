/*
 * Runs the picture loader against a local server and a temporary data folder, and follows a
 * picture from request to target, memory and file. A test calls start() first, then asks for
 * pictures with replaceBmd() and runs frames so that the answers can arrive. The server and the
 * data folder belong to the fixture and outlive the machine, so a second start() is a new run that
 * finds the files of the first and goes on with the same call counts.
 */
#include <atomic>
#include <map>
#include <memory>

#include "display/bitmap.h"
#include "display/runtime.h"
#include "platform/files.h"
#include "platform/picture_codec.h"
#include "promo/interstitial/pic_loader.h"
#include "promo/interstitial/picture_file.h"
#include "support/loopback_server.h"
#include "support/on_display.h"

namespace ladle {
namespace {

/// A picture with a see-through middle, as a frame is.
Picture framePicture() {
  // Opaque orange, 40 x 30, in alpha, red, green, blue order. The loop clears columns 10 to 29 of
  // rows 10 to 19, so (20, 15) lies in the window and (2, 2) on the border.
  Picture picture(40, 30, 0xffff8800);
  for (int y = 10; y < 20; ++y) {
    for (int x = 10; x < 30; ++x) picture.pixels[y * 40 + x] = 0;
  }
  return picture;
}

/// A server of pictures by path, which records what was asked. `/broken` always fails, `/words` is no picture.
struct PictureServer {
  // Declared before the server, whose handler reads it through this: the server is built after the
  // map and destroyed before it. For the same reason the struct has to stay where it was built.
  std::map<std::string, std::string> pictures{{"/frame_177.png", encodePng(framePicture())},
                                              {"/creative_133.jpg", encodeJpeg(Picture(64, 36, 0xff3399ff), 90)},
                                              {"/words", "no picture here"}};
  LoopbackServer server{[this](const LoopbackServer::Call& call) -> LoopbackServer::Reply {
    const auto found = pictures.find(call.path);
    // A path that is not in the map gets a 500, which is how /broken fails.
    if (found == pictures.end()) return {.body = "broken", .status = 500};
    return {.body = found->second};
  }};

  // The server's address already ends in a slash, so the one that starts the path is dropped.
  std::string at(const std::string& path) const { return server.address() + path.substr(1); }
  long callsTo(const std::string& path) const {
    const auto calls = server.calls();
    return std::ranges::count_if(calls, [&](const auto& call) { return call.path == path; });
  }
};

HeadlessOptions onTheServer(const PictureServer& pictures, const std::filesystem::path& data) {
  HeadlessOptions options;
  options.settings.promoUrl = pictures.server.address();
  options.settings.caFile = pictures.server.caFile();
  options.dataFolder = data;
  return options;
}

class InterstitialPictures : public testing::Test {
 protected:
  // The base class brings up the runtime before the members are built, which target needs because
  // it is made on the stage.
  struct Machine : Headless<Runtime> {
    explicit Machine(HeadlessOptions options) : Headless<Runtime>(std::move(options)) {}
    // With false the loader keeps its files in Folder::Storage, where stored() looks for them.
    PicLoader pictures{false};
    Bitmap& target = stage().make<Bitmap>();

    /// Frames, with the answers that have come.
    void frames(int count) {
      for (int i = 0; i < count; ++i) {
        runner.settle();
        runner.tick();
      }
    }
  };

  void start() {
    // The old machine must be gone before the next is built; the assignment alone would build the
    // new one while the old still ran.
    machine.reset();
    machine = std::make_unique<Machine>(onTheServer(server, data.path()));
  }
  // Gives the bytes of the picture's file, or nothing if there is none. The address must be one
  // that converts to a file name, as the result is used unchecked.
  std::optional<std::string> stored(const std::string& address) {
    return machine->machine.files().read(
        Folder::Storage, std::string(PicLoader::kFolder) + "/" + *picture_file::convertUrl2File(address));
  }

  PictureServer server;
  TemporaryFolder data;
  // Declared last so that it is destroyed first, while the server and the folder it uses still
  // exist.
  std::unique_ptr<Machine> machine;
};

TEST_F(InterstitialPictures, ADownloadedPictureIsShownAtItsWantedSizeAndComesFromItsFileInTheNextRun) {
  start();
  const std::string address = server.at("/creative_133.jpg");
  // A wanted width of 128 on a picture 64 wide gives a scale of 2, while -1 leaves the height as
  // drawn. The target stays empty until frames have run.
  machine->pictures.replaceBmd(machine->target, 128, -1, address);
  EXPECT_FALSE(machine->target.picture());
  machine->frames(3);
  ASSERT_TRUE(machine->target.picture());
  EXPECT_EQ(machine->target.picture()->width, 64);
  EXPECT_DOUBLE_EQ(machine->target.scaleX(), 2);
  EXPECT_DOUBLE_EQ(machine->target.scaleY(), 1);
  EXPECT_TRUE(stored(address));

  // A second target of the same address takes it from memory at once.
  Bitmap& other = stage().make<Bitmap>();
  machine->pictures.replaceBmd(other, 32, 18, address);
  // 18 wanted of 36 drawn is a scale of 0.5, read without a frame in between.
  EXPECT_DOUBLE_EQ(other.scaleY(), 0.5);

  start();
  // The new run has an empty memory. The picture is there before a frame has run and the server's
  // count stays at 1, so it came from the file.
  machine->pictures.replaceBmd(machine->target, -1, -1, address);
  ASSERT_TRUE(machine->target.picture());
  EXPECT_EQ(server.callsTo("/creative_133.jpg"), 1);
}

TEST_F(InterstitialPictures, APictureWithSeeThroughPartsIsKeptAsPngAndStaysSeeThrough) {
  start();
  const std::string frame = server.at("/frame_177.png");
  const std::string creative = server.at("/creative_133.jpg");
  machine->pictures.replaceBmd(machine->target, -1, -1, frame);
  machine->pictures.replaceBmd(stage().make<Bitmap>(), -1, -1, creative);
  machine->frames(3);
  const auto framed = stored(frame);
  ASSERT_TRUE(framed);
  // The first bytes tell the format: the frame's file opens with the PNG signature and the opaque
  // creative's with the JPEG marker. JPEG has no alpha channel and would lose the window.
  EXPECT_TRUE(framed->starts_with("\x89PNG"));
  EXPECT_TRUE(stored(creative)->starts_with("\xff\xd8"));

  start();
  machine->pictures.replaceBmd(machine->target, -1, -1, frame);
  ASSERT_TRUE(machine->target.picture());
  EXPECT_EQ(machine->target.picture()->at(20, 15) >> 24, 0u) << "the window of the frame";
  EXPECT_EQ(machine->target.picture()->at(2, 2), 0xffff8800u);
}

TEST_F(InterstitialPictures, AFailingDownloadIsTriedFiveTimesWithGrowingWaitsAndAgainWhenAskedAgain) {
  start();
  const std::string address = server.at("/broken");
  machine->pictures.replaceBmd(machine->target, -1, -1, address);
  // The tries start 1, 61, 181, 361 and 601 frames after the request.
  const std::map<int, long> triesBy{{1, 1}, {60, 1}, {61, 2}, {180, 2}, {181, 3}, {361, 4}, {601, 5}, {900, 5}};
  int frame = 0;
  for (const auto& [at, tries] : triesBy) {
    // Runs just the frames missing since the last check, then settles so that the requests are in
    // before they are counted.
    machine->runner.tick(at - frame);
    frame = at;
    machine->runner.settle();
    EXPECT_EQ(server.callsTo("/broken"), tries) << "by frame " << at;
  }
  EXPECT_EQ(machine->pictures.downloads(), 1u);
  machine->runner.tick();
  EXPECT_EQ(machine->pictures.downloads(), 0u) << "given up at frame 901";
  EXPECT_FALSE(machine->target.picture());

  machine->pictures.replaceBmd(machine->target, -1, -1, address);
  machine->frames(2);
  // Giving up is not remembered against the address: asking again makes a sixth call.
  EXPECT_EQ(server.callsTo("/broken"), 6);
}

TEST_F(InterstitialPictures, WhatIsNoPictureOnDiskOrFromTheServerIsFetchedAgain) {
  start();
  const std::string address = server.at("/creative_133.jpg");
  // The file starts like a JPEG but cannot be decoded. The space after \xd8 also ends the escape,
  // as the c of "cut" would otherwise be read as another hexadecimal digit.
  machine->machine.files().write(Folder::Storage,
                                 std::string(PicLoader::kFolder) + "/" + *picture_file::convertUrl2File(address),
                                 "\xff\xd8 cut off");
  machine->pictures.replaceBmd(machine->target, -1, -1, address);
  machine->frames(3);
  EXPECT_TRUE(machine->target.picture());
  EXPECT_EQ(server.callsTo("/creative_133.jpg"), 1);

  machine->pictures.replaceBmd(stage().make<Bitmap>(), -1, -1, server.at("/words"));
  // The answer succeeds but is no picture, so it counts as a failed try. The tries start at frames
  // 1 and 61, and 62 frames take in both.
  machine->frames(62);
  EXPECT_EQ(server.callsTo("/words"), 2);
}

TEST_F(InterstitialPictures, OnlyWebAddressesAndBuiltInNamesAreLookedFor) {
  start();
  // Besides other schemes and bare paths, this refuses a web address with a space in it, a
  // built-in name that does not exist and an empty address.
  for (const std::string address : {"file:///etc/passwd", "/etc/passwd", "../../stores/x", "ftp://s/x.png",
                                    "https://s/a b.png", "frame_default_999", ""}) {
    machine->pictures.replaceBmd(machine->target, -1, -1, address);
    EXPECT_EQ(machine->pictures.downloads(), 0u) << address;
  }
  EXPECT_FALSE(machine->target.picture());

  // Built-in pictures are set at once, without a frame, and stretched to the wanted size. The last
  // check makes sure that the server was not asked for them.
  for (const std::string builtIn :
       {"frame_default_150", "frame_default_177", "close_default_150", "close_default_177", "ads_default"}) {
    Bitmap& shown = stage().make<Bitmap>();
    machine->pictures.replaceBmd(shown, 100, 50, builtIn);
    ASSERT_TRUE(shown.picture()) << builtIn;
    EXPECT_NEAR(shown.width(), 100, 0.5) << builtIn;
    EXPECT_NEAR(shown.height(), 50, 0.5) << builtIn;
  }
  EXPECT_TRUE(server.server.calls().empty());
}

}  // namespace
}  // namespace ladle
