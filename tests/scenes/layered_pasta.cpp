/*
 * Takes a game from the dish menu straight to one layered-pasta step, and gathers a snapshot at
 * each hint for TearDown to save as one picture.
 */
#include "scenes/layered_pasta.h"

#include <cstdlib>
#include <filesystem>

#include "display/runtime.h"
#include "framework/bus.h"
#include "scenes/flow/scene_host.h"
#include "shell/choices.h"

namespace ladle {
namespace {

constexpr int kMenuFrame = 2;
constexpr int kLayeredPasta = 2;
constexpr int kSheetColumns = 4;
constexpr double kSheetScale = 0.25;

const char* sheetFolder() { return std::getenv("LADLE_SHEETS"); }

}  // namespace

void LayeredPasta::enterStep(int step, Made made) {
  player.playUntil([] { return hostFrame() == kMenuFrame; });
  // The choices are in place before the event goes out, so the step finds them when it opens.
  choices().typeID = kLayeredPasta;
  choices().pastaID = made.pasta;
  choices().mainID = made.variant;
  dynamic_cast<SceneHost&>(*Player::find("main")).setSouce(step);
  API::eventListener().send(GameType::NEXT_GAME, step);
  player.waitUntil([step] { return hostFrame() == step + 1; });
  // Drops the sounds of the title and menu, so that timesPlayed counts from this step on.
  machine.audio().played.clear();
  if (sheetFolder()) {
    player.onHint = [this](const Clip& hint) {
      const Picture shot = runtime().snapshot(stage(), kStageArea, kSheetScale);
      sheet_.add(shot, std::to_string(sceneFrame()) + " " + std::string(hint.symbol()));
    };
  }
}

void LayeredPasta::TearDown() {
  if (!sheetFolder() || sheet_.size() == 0) return;
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  // Parameterized tests have slashes in their names, which the path would take for folders:
  // Roads/LayeredAssemblyRoads becomes Roads-LayeredAssemblyRoads.
  std::ranges::replace(name, '/', '-');
  sheet_.save(std::filesystem::path(sheetFolder()) / (name + ".png"), kSheetColumns);
}

int LayeredPasta::holderFrame() {
  const Clip* holder = Player::find("main.stepMC");
  return holder ? holder->currentFrame() : 0;
}

}  // namespace ladle
