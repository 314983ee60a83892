// Feeds the more-games list whatever the fuzzer makes, as a damaged or foreign file in the shared folder, or a strange
// answer from the server, would be found. The first byte chooses: the stored list, a game's information file, a game's
// icon file, or a list from the server; the rest is its text. The list is then read, shown, scrolled, tapped and
// closed. Nothing may crash or hang.
#include <cstddef>
#include <cstdint>
#include <string>

#include "display/clip.h"
#include "display/runtime.h"
#include "display/turn.h"
#include "fuzz_machine.h"
#include "platform/files.h"
#include "promo/more_games/more_games_app.h"
#include "promo/orvane.h"
#include "promo/storage_allowed.h"

namespace {

using namespace ladle;

constexpr int kFramesPerInput = 8;
constexpr const char* kKey = "0123456789abcdef0123456789abcdef";
constexpr const char* kList = "halvorn/moreApps/list_0123456789abcdef0123456789abcdef.jsn";
constexpr const char* kInfo = "halvorn/moreApps/1/2/info.jsn";
constexpr const char* kIcon = "halvorn/moreApps/1/2/ico.ibm";
constexpr const char* kGoodInfo =
    R"({"campaign_id":1,"id_game":2,"title":"A game","icon_url":"https://icons.invalid/1.png",)"
    R"("icon_last_update":"2026","market_url":"market://details?id=x","featured":1,"priority":0,"icon_loaded":true})";

struct Harness : FuzzMachine<Runtime> {
  void store(std::uint8_t choice, const std::string& text) {
    Files& files = machine.files();
    files.writeString(Folder::Documents, kList, "1_2,3_4");
    files.writeString(Folder::Documents, kInfo, kGoodInfo);
    files.remove(Folder::Documents, kIcon);
    switch (choice % 4) {
      case 0: files.writeString(Folder::Documents, kList, text); break;
      case 1: files.write(Folder::Documents, kInfo, text); break;
      case 2: files.write(Folder::Documents, kIcon, text); break;
      default: break;
    }
  }

  void play(MoreGamesApp& app) {
    turn::run([&] { app.show(stage()); });
    runner.tick(2);
    // A drag up and a fling down, then a tap where the first row stands, then the close button.
    runner.press(640, 500);
    for (int step = 1; step <= kFramesPerInput; ++step) {
      runner.move(640, 500 - step * 40);
      runner.tick();
    }
    runner.release(640, 180);
    runner.tick(kFramesPerInput);
    runner.press(400, 150);
    runner.release(400, 150);
    runner.tick();
    turn::run([&] { app.hide(); });
  }

  void run(std::span<const std::uint8_t> input) {
    if (input.empty()) return;
    const std::string text = asText(input.subspan(1));
    store(input.front(), text);
    {
      MoreGamesApp app(kKey, [](const GameInfo&) {});
      if (input.front() % 4 == 3) {
        const auto answer = nlohmann::json::parse(text, nullptr, false);
        turn::run([&] { app.newGamesListFromServer(answer); });
      }
      play(app);
    }
    runner.tick();
  }

  StorageAllowed rights;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return feed<Harness>(data, size); }
