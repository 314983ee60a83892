// Feeds the interstitial's disk caches whatever the fuzzer makes, as a damaged or foreign file would be found: the
// first byte chooses the stored set's file or a stored picture, the rest is the file. A set that is read is laid out,
// shown, pressed and taken down; a picture is decoded into a target. Nothing may crash or hang.
#include <cstddef>
#include <cstdint>
#include <string>

#include "display/bitmap.h"
#include "display/runtime.h"
#include "display/turn.h"
#include "fuzz_machine.h"
#include "platform/files.h"
#include "promo/interstitial/interstitial_ads.h"
#include "promo/interstitial/interstitial_set.h"
#include "promo/interstitial/pic_loader.h"
#include "promo/interstitial/picture_file.h"

namespace {

using namespace ladle;

constexpr int kFramesPerInput = 6;
constexpr const char* kPictureAddress = "https://pictures.invalid/frame_177.png";

/// One display, without a server, on which every input is read afresh.
struct Harness : FuzzMachine<Runtime> {
  void readSet(const std::string& file) {
    machine.files().write(Folder::Storage, InterstitialAds::setFile(), file);
    const auto set =
        interstitial_set::fromStoredText(machine.files().readString(Folder::Storage, InterstitialAds::setFile()));
    if (!set) return;
    InterstitialAds ads("0123456789abcdef0123456789abcdef", [](const nlohmann::json&) {});
    turn::run([&] { ads.newGamesListFromServer(*set); });
    turn::run([&] { ads.show(stage()); });
    runner.tick(kFramesPerInput);
    if (const Node* layer = stage().find<Node>("interstitialAds")) {
      const Rect box = layer->stageBounds();
      runner.press(box.x + box.width / 2, box.y + box.height / 2);
      runner.release(box.x + box.width / 2, box.y + box.height / 2);
    }
    turn::run([&] { ads.hide(); });
  }

  void readPicture(const std::string& file) {
    const std::string path = std::string(PicLoader::kFolder) + "/" + *picture_file::convertUrl2File(kPictureAddress);
    machine.files().write(Folder::Storage, path, file);
    PicLoader pictures(false);
    Bitmap& target = stage().make<Bitmap>();
    turn::run([&] { pictures.replaceBmd(target, 200, -1, kPictureAddress); });
    runner.tick();
    target.remove();
  }

  void run(std::span<const std::uint8_t> input) {
    if (input.empty()) return;
    const std::string file = asText(input.subspan(1));
    if (input.front() % 2 == 0) {
      readSet(file);
    } else {
      readPicture(file);
    }
    runner.tick();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return feed<Harness>(data, size); }
