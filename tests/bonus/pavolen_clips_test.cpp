#include <cstdlib>
#include <filesystem>
#include <string>

#include "bonus/kit/bonus_play.h"
#include "bonus/pavolen/halving_step.h"
#include "bonus/pavolen/stoning_step.h"
#include "contact_sheet.h"
#include "display/runtime.h"
#include "framework/bus.h"
#include "support/on_display.h"

namespace ladle {
namespace {

struct PlayOf : BonusPlay {
  PlayOf() : BonusPlay(bonusRules("pavolen")) {}
  void armMoreGames(Clip&) override {}
};

/// The cherry ice cream's own steps on their own clips, placed where the main clip places them, played as a child
/// plays them: by looking at the picture and pressing.
struct PavolenClips : testing::Test {
  PavolenClips() {
    game.bus().add(GameType::PROGRESS_STEP, hooks, [this](const BusEvent&) { ++ticks; });
    game.bus().add(GameType::MENU_CHANGE, hooks, [this](const BusEvent&) { ++ends; });
  }
  /// Shows the step clip `step` as the child `stepMC` of a bare main clip, about the middle of the screen.
  void show(const std::string& step) {
    main = &stage().make<Clip>("bonus/gantrel_Main");
    Clip& clip = main->make<Clip>("bonus/pavolen/" + step);
    clip.setName("stepMC");
    clip.setPosition(kMiddle);
  }
  Clip& stepClip() { return main->child("stepMC"); }
  void shoot(const std::string& caption) { sheet.add(display.program.snapshot(), caption); }
  void saveSheet(const std::string& name) {
    if (const char* folder = std::getenv("LADLE_SHEETS")) sheet.save(std::filesystem::path(folder) / name, 4);
  }

  static constexpr Point kMiddle{640, 360};
  static constexpr int kPatience = 3000;  // ticks, 100 s

  OnDisplay display;
  PlayOf game;
  Hooks hooks;
  Clip* main = nullptr;
  ContactSheet sheet;
  int ticks = 0;
  int ends = 0;
};

TEST_F(PavolenClips, IsStoningWonByJabbingWhenTheHandShows) {
  show("step1");
  StoningStep step(game);
  step.play(*main);
  shoot("a cherry comes");
  display.runner.tick(5);
  shoot("it hops into the dish");
  int lastTicks = 0;
  for (int tick = 0; tick < kPatience && ends == 0; ++tick) {
    display.runner.tick(1);
    const Clip* hint = stepClip().find("hd");
    const bool inReach = step.position() <= StoningStep::kHitsAfter || step.position() >= StoningStep::kHitsFrom;
    // The hand shows for the first three; after that the child jabs as the cherry passes the ring.
    if (stepClip().currentFrame() != StoningStep::kCirclingFrame || !(ticks < 3 ? hint && hint->visible() : inReach)) {
      continue;
    }
    if (ticks == 0) shoot("the hand says: jab now");
    display.tap({200, 650});
    if (ticks > lastTicks && ticks <= 2) {
      display.runner.tick(3);
      shoot("the skewer goes through");
      display.runner.tick(5);
      shoot("the stone flies to the saucer");
    }
    lastTicks = ticks;
  }
  EXPECT_EQ(ticks, StoningStep::kCherries);
  EXPECT_EQ(ends, 1);
  shoot("five stoned");
  saveSheet("pavolen_step1.png");
}

TEST_F(PavolenClips, IsHalvingWonByStabbingWhenTheKnifeGlows) {
  show("step3");
  HalvingStep step(game);
  step.play(*main);
  shoot("the first cherry and the knife");
  Clip& knife = stepClip().child("knf");
  for (int tick = 0; tick < kPatience && ends == 0; ++tick) {
    display.runner.tick(1);
    const Clip* glow = knife.find("trg");
    const Clip* stab = stepClip().find("btnCW");
    if (!stab || !glow || glow->currentFrame() != 2 || knife.currentFrame() != 1) continue;
    if (ticks < 2) shoot("it glows along the line");
    display.tap(stab->toStage({}));
    if (ticks <= 2) {
      display.runner.tick(4);
      shoot("halved");
    }
  }
  EXPECT_EQ(ticks, HalvingStep::kTicks);
  EXPECT_EQ(ends, 1);
  shoot("all in the bowl");
  saveSheet("pavolen_step3.png");
}

TEST_F(PavolenClips, TheHalvingKnifeTurnsByItsButton) {
  show("step3");
  HalvingStep step(game);
  step.play(*main);
  Clip& knife = stepClip().child("knf");
  const double before = knife.rotation();
  display.tap(stepClip().child("btnCCW").toStage({}));
  EXPECT_EQ(knife.rotation(), before + HalvingStep::kTurn);
}

}  // namespace
}  // namespace ladle
