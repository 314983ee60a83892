/*
 * Plays the whole ice-cream app on a headless machine and checks what happens around its levels:
 * skipping, leaving and resuming, the window between levels, the overlay, the title, the sound
 * toggles and adverts. The fixture puts the app on the stage; each test then drives it through
 * player and runner and reads back level numbers, progress, clip frames or sounds played. What may
 * show for only a few frames is watched through player.onFrame, as a check after a wait sees just
 * the last frame. Levels count from 0, but passages of the window and clip frames count from 1.
 */
#include <set>

#include "display/art.h"
#include "display/text/text_field.h"
#include "framework/bus.h"
#include "icecream/sound_manager.h"
#include "icecream/zat.h"
#include "icecream_fixture.h"
#include "platform/settings.h"
#include "shell/game_main.h"

namespace ladle::icecream {
namespace {

using App = IceCreamGame;

bool praised() { return Player::sees("game.win.wd"); }

TEST_F(App, SkipOpensTheWindowWithoutPraiseOnlyWhileALevelPlays) {
  tapOn(overlayButton("btnSkip"));
  EXPECT_TRUE(windowOpen());
  EXPECT_TRUE(played("Sfx_win"));
  bool praise = false;
  // The ribbon could come and go between two checks, so every frame is looked at and a single
  // sighting is kept.
  player.onFrame = [&] { praise = praise || praised(); };
  player.waitUntil([this] { return game().winLoad().currentFrame() == 33; });
  // This tap falls on the place of Skip while the window is already up. Had it counted as another
  // skip, the level checked below would not be 1.
  player.tap(overlayButton("btnSkip").stageBounds().centre());
  passTheWindow();
  EXPECT_FALSE(praise);
  EXPECT_EQ(level(), 1);

  // A skip just before the final animation ends stands for its end: the animation's own end counts nothing more.
  const Clip& melting = game().levelNow()->mc();
  // The skip, at most five frames before the end, takes level 1 to 2. The 60 frames after it let
  // the animation run out, and if that end counted too the level would be 3.
  player.playUntil([&] { return melting.currentFrame() >= melting.totalFrames() - 5; });
  tapOn(overlayButton("btnSkip"));
  player.wait(60);
  EXPECT_EQ(level(), 2);
  EXPECT_FALSE(praised());
}

TEST_F(App, ExitSendsTheMainGameHomeAndReleasesTheWholeApp) {
  Hooks listening;
  std::vector<std::optional<int>> sent;
  API::eventListener().add(GameType::NEXT_GAME, listening, [&](const BusEvent& event) { sent.push_back(event.data); });
  player.wait(30);
  tapOn(overlayButton("btnExit"));
  // Comparing the whole list also rules out a second event: exactly one may be sent, and it
  // carries 0.
  EXPECT_EQ(sent, (std::vector<std::optional<int>>{0}));
  EXPECT_TRUE(played("Sfx_win"));
  EXPECT_FALSE(app);
  EXPECT_EQ(runtime().findService<Ref<Game>>()->get(), nullptr);
  // Tilt, pinch and 300 more frames come after the release, so that anything still listening or
  // ticking would be run here.
  runner.accel({0.9, 0.9, 0.9});
  runner.pinch(0.8);
  player.wait(300);

  // A second visit starts again from the first level.
  turn::run([this] { app = stage().add(create<Main>()); });
  player.wait(1);
  EXPECT_EQ(level(), 0);
  EXPECT_FALSE(app->end());
}

// A child who leaves the game mid-level and comes back finds the resume panel over it; a tap goes on with the level
// as it was left.
TEST_F(App, LeavingMidLevelAndComingBackResumesTheLevelAsItWas) {
  player.playUntil([this] { return game().levelNow() && game().levelNow()->pro() > 0; });
  // The level must have some progress before the game is left: a level built anew would stand at 0
  // and fail the comparisons below.
  const double progress = game().levelNow()->pro();
  runner.deactivate();
  runner.tick(30);
  runner.activate();
  player.waitUntil([] { return Player::sees("resume_ui"); });
  EXPECT_EQ(game().levelNow()->pro(), progress) << "nothing went on while the game was away";
  player.tap("resume_ui");
  player.waitUntil([] { return !Player::sees("resume_ui"); });
  EXPECT_EQ(level(), 0);
  EXPECT_EQ(game().levelNow()->pro(), progress);
  player.playUntil([this] { return windowOpen(); });
  passTheWindow();
  EXPECT_EQ(level(), 1) << "the level was finished after all";
}

TEST_F(App, TheSixthPassageOfTheWindowWaitsForTheLoadingBarAndASecondNext) {
  // The loop runs one passage past the sixth to show that the loading bar does not come back on
  // the next one.
  for (int passage = 1; passage <= 7; ++passage) {
    skipLevel();
    bool loading = false;
    long frames = 0;
    // The hook is set anew for each passage because it writes to that passage's own locals. It
    // adds 1 for each frame with the window open, which gives the length compared with
    // loadingTime().
    player.onFrame = [&] {
      loading = loading || Player::sees("game.win.mcLoadingTxt");
      frames += windowOpen();
    };
    passTheWindow();
    EXPECT_EQ(loading, passage == 6) << "passage " << passage;
    if (passage == 6) {
      EXPECT_GT(frames, Main::INS().loadingTime());
    }
  }
}

TEST_F(App, TheDeviceAndThePointerReachTheLevelOnlyWhileItShows) {
  runner.pinch(0.8);
  runner.accel({0.2, 0.9, 0.4});
  player.wait(30);
  EXPECT_EQ(game().zx, 0.8);
  EXPECT_EQ(game().accelZ, 0.4);

  // The frame after the move lets the game sample the pointer at 300, 300, the point from which
  // the next difference is measured.
  runner.move(300, 300);
  player.wait(1);
  game().levelNow()->skip();
  WinLoad& window = game().winLoad();
  player.waitUntil([&] { return window.currentFrame() == 33; });
  const Point next = Player::pointOn(window.child("bt1"));
  player.tap(next);  // nothing is sampled while the window hides the level
  player.waitUntil([&] { return window.currentFrame() >= 90; });
  // The tap itself went unsampled, so the first sample afterwards spans the whole way from 300,
  // 300. Were the button at x 700.6, dx would be 700 - 300 = 400, as the position is cut to a
  // whole number before the subtraction.
  EXPECT_EQ(std::pair(game().dx, game().dy), std::pair(int(next.x) - 300, int(next.y) - 300));
  EXPECT_EQ(game().zx, 0.8);
}

TEST_F(App, TheLogoKeepsTheTopLeftCornerAndMoreGamesComesInAtTheTopRightFromLevelTwelve) {
  constexpr double kMargin = 15;
  constexpr double kMoreGamesInset = 150;
  const Node& logo = overlayButton("btnLogo");
  const Node& more = overlayButton("btnMG");
  EXPECT_FALSE(more.visible());
  // Twelve passages lead from level 0 to level 12. The last level built is 14, so skipLevel() does
  // not reset the progress on the way.
  skipToPassage(12);
  passTheWindow();
  ASSERT_EQ(level(), 12);
  EXPECT_TRUE(more.visible());

  // The stage's left edge lies at -xOffset(), and both margins come off the width. With an offset
  // of 100 and a width of 1480, left is -85 and right is -85 + 1480 - 30 = 1365, which is 15 short
  // of the edge at 1380.
  const double left = -Main::INS().xOffset() + kMargin;
  const double right = left + Main::INS().widthStage() - 2 * kMargin;
  EXPECT_DOUBLE_EQ(logo.bounds().x, left);
  EXPECT_DOUBLE_EQ(logo.bounds().y, kMargin);
  EXPECT_DOUBLE_EQ(more.bounds().right(), right - kMoreGamesInset);
  EXPECT_DOUBLE_EQ(more.bounds().y, kMargin);
  EXPECT_FALSE(logo.overlaps(more));
}

/// The looks of every drawing in a symbol.
void looksIn(const Node& node, std::set<std::uint64_t>& looks) {
  // The node itself is looked at before its children, so a symbol that is a single drawing is
  // found too.
  if (const auto* art = dynamic_cast<const Art*>(&node)) looks.insert(art->look());
  for (const auto& child : node.children()) looksIn(*child, looks);
}

/// Whether any drawing under `node` that shows is one of `looks`.
bool draws(const Node& node, const std::set<std::uint64_t>& looks) {
  // A hidden or wholly transparent node ends the search of its branch, since nothing below it can
  // be seen either.
  if (!node.visible() || node.alpha() <= 0) return false;
  if (const auto* art = dynamic_cast<const Art*>(&node); art && looks.contains(art->look())) return true;
  return std::ranges::any_of(node.children(), [&](const auto& child) { return draws(*child, looks); });
}

// The level's own hint is the one hand on the screen: the hint box shows the gesture by its way and its arrows.
TEST_F(App, TheHintBoxShowsEachLevelsGestureWithoutAHandOfItsOwn) {
  std::set<std::uint64_t> hands;
  for (const char* hand : {"hints/glove", "hints/pinch_glove#back", "hints/pinch_glove#finger"})
    looksIn(*createSymbol(hand), hands);
  // With no looks collected, draws() would be false for every card and the test would pass without
  // checking anything.
  ASSERT_FALSE(hands.empty());
  auto& box = game().child("gui").child<Clip>("hintBox");
  for (int card = 1; card <= box.totalFrames(); ++card) {
    box.gotoAndStop(card);
    // Each card runs for two seconds and is searched after every tick, as a hand might show during
    // only part of the gesture.
    for (int tick = 0; tick < kFramesPerSecond * 2; ++tick) {
      runner.tick();
      ASSERT_FALSE(draws(box, hands)) << "card " << card << " after " << tick << " ticks";
    }
  }
}

TEST_F(App, TheLastLevelsPlaceEndsTheAppAndHidesTheOverlay) {
  // The levels are skipped directly and not through skipLevel(), which resets the progress on the
  // last level and would keep the app from reaching its end.
  for (int i = 0; i < kLevelsBuilt; ++i) {
    game().levelNow()->skip();
    passTheWindow();
  }
  EXPECT_TRUE(app->end());
  EXPECT_FALSE(Player::sees("game.gui"));
}

// The praise between levels shows the thing that the level just left has made, a picture for each level.
TEST_F(App, ThePraiseShowsWhatTheLevelJustLeftMade) {
  WinLoad& window = game().winLoad();
  for (int finished = 0; finished < kLevelsBuilt; ++finished) {
    game().levelNow()->skip();
    player.waitUntil([&] { return window.currentFrame() == 33; });
    const Clip* made = window.find<Clip>("praise.made");
    ASSERT_NE(made, nullptr);
    // Frames count from 1 and levels from 0, so level 0 must show picture 1 and level 14 picture
    // 15.
    EXPECT_EQ(made->currentFrame(), finished + 1) << "after level " << finished;
    EXPECT_TRUE(Player::sees("game.win.praise.made"));
    shoot("after level " + std::to_string(finished));
    passTheWindow();
  }
  saveSheet("praise.png");
}

// The ribbon is placed afresh on each passage, and it must never be seen blank while it lands.
TEST_F(App, ThePraiseRibbonReadsWellDoneFromTheFirstPictureOfEachPassage) {
  for (int passage = 1; passage <= 2; ++passage) {
    // The level is played to its finish here, because leaving it by the Skip button brings no
    // ribbon.
    player.playUntil([this] { return windowOpen(); });
    int seen = 0;
    player.onFrame = [&] {
      if (!Player::sees("game.win.wd")) return;
      ++seen;
      EXPECT_EQ(game().winLoad().child<TextField>("wd.txt").text(), "WELL DONE!")
          << "passage " << passage << ", frame " << game().winLoad().currentFrame();
    };
    passTheWindow();
    // The hook refers to this passage's count, so it is taken off before the next passage runs any
    // frames.
    player.onFrame = nullptr;
    EXPECT_GT(seen, 20) << "the praise shows while the panel waits";
  }
}

TEST_F(App, APressOnTheOverlayNeverReachesTheLevelButAReleaseAlwaysDoes) {
  player.waitUntil([this] { return game().levelNow()->mc().currentFrame() == 20; });
  const Point line = game().levelNow()->mc().child("cutline").toStage({0, 0});
  // The stroke starts on the overlay and then crosses the cutting line. The level must not take it
  // for a cut, though the finger is over the level by then.
  player.press(Player::pointOn(overlayButton("hintBox")));
  player.slideTo(line);
  player.slideTo({line.x, line.y + 160});
  player.release();
  EXPECT_EQ(game().levelNow()->pro(), 0);
  // The same line crossed by a stroke that starts on the level does earn 10, which shows that the
  // first one failed only for where it was pressed.
  player.press({line.x, line.y - 160});
  player.slideTo({line.x, line.y + 160});
  player.release();
  EXPECT_EQ(game().levelNow()->pro(), 10);
}

TEST_F(App, ThePointerLeavingTheScreenLetsTheLevelGoAsAReleaseDoes) {
  player.waitUntil([this] { return game().levelNow()->mc().currentFrame() == 20; });
  const Point line = game().levelNow()->mc().child("cutline").toStage({0, 0});
  player.press({line.x, line.y - 160});
  runner.leave();
  player.slideTo({line.x, line.y + 160});
  player.release();
  EXPECT_EQ(game().levelNow()->pro(), 0) << "the finger had gone off the screen before it crossed the line";
}

// Nothing in the game leads to the title, but it works behind its curtain.
TEST_F(App, TheCurtainLeadsToTheTitleWhosePlayStartsAFreshGame) {
  game().levelNow()->skip();
  passTheWindow();
  const int titlesBefore = gameMain().countPlay();
  turn::run([this] { app->zatToMenu(); });
  player.wait(8);
  shoot("the curtain closing");
  player.waitUntil([] { return Player::sees("title"); }, 20);
  EXPECT_EQ(app->game(), nullptr);
  const auto curtainUp = [this] {
    // The curtain is looked for by its type among the app's direct children, and counts as gone
    // once no Zat is left there.
    return std::ranges::any_of(app->children(), [](const auto& child) { return dynamic_cast<Zat*>(child.get()); });
  };
  EXPECT_TRUE(curtainUp());
  player.waitUntil([&] { return !curtainUp(); });
  player.wait(12);
  shoot("the title");
  saveSheet("title.png");
  EXPECT_EQ(gameMain().countPlay(), titlesBefore + 1) << "a title counts as shown, the ice cream's too";
  // Earlier sounds are dropped, so the click checked at the end can only come from starting the
  // new game.
  machine.audio().played.clear();
  player.playUntil([this] { return app->game() != nullptr; });
  EXPECT_EQ(level(), 0);
  EXPECT_FALSE(Player::sees("title"));
  EXPECT_TRUE(played("Sfx_clix"));
}

TEST_F(App, EffectsPlayOncePerGuardAndTheirToggleClicksOnlyWhenSwitchedOn) {
  auto& sounds = SoundManager::INS();
  machine.audio().played.clear();
  for (int tick = 0; tick < 10; ++tick) {
    sounds.sfx(4, 5);
    sounds.sfx(7);
    runner.tick();
  }
  // Ten calls in ten ticks with a guard of 5 leave two plays, while the effect called without a
  // guard plays all ten times.
  EXPECT_EQ(std::ranges::count(machine.audio().played, "Sfx_knife"), 2);
  EXPECT_EQ(std::ranges::count(machine.audio().played, "Sfx_bubble"), 10);

  Ref<Clip> toggle;
  turn::run([&] {
    toggle = stage().add(createSymbol("icecream/effects_toggle"));
    toggle->setPosition({640, 200});
  });
  BtnSfx effects(*toggle);
  machine.audio().played.clear();
  tapOn(*toggle);
  EXPECT_FALSE(sounds.sfxEnabled());
  EXPECT_EQ(toggle->currentFrame(), 4);
  EXPECT_TRUE(machine.audio().played.empty());
  tapOn(*toggle);
  EXPECT_EQ(toggle->currentFrame(), 2);
  EXPECT_EQ(machine.audio().played, std::vector<std::string>{"Sfx_clix"});

  // Built while its flag is off, a toggle shows it.
  sounds.setMusEnabled(false);
  Ref<Clip> music;
  turn::run([&] { music = stage().add(createSymbol("icecream/music_toggle")); });
  BtnMus musicToggle(*music);
  EXPECT_EQ(music->currentFrame(), 3);
  EXPECT_EQ(sounds.musicVolume(), 0);
  EXPECT_TRUE(sounds.previousVolume());
}

// The options are made by a function because the base constructor already needs them: it starts
// the game and runs it past its start.
HeadlessOptions standInAdverts() {
  HeadlessOptions options;
  options.settings.adverts = Adverts::StandIn;
  return options;
}

struct WithAdverts : IceCreamGame {
  WithAdverts() : IceCreamGame(standInAdverts()) {}
  static Clip* advert() { return stage().find("standInAdvert"); }
  // The advert must be up when this is called, since advert() gives null when there is none.
  void closeAdvert() { tapOn(advert()->child("closeBtn")); }
};

TEST_F(WithAdverts, TheSixthPassageShowsAnInterstitialWhoseCloseLeadsStraightToTheNextLevel) {
  skipToPassage(6);
  player.playUntil([] { return advert() != nullptr; });
  EXPECT_TRUE(gameMain().preloaderActive());
  EXPECT_TRUE(Player::sees("game.win.mcLoadingTxt"));
  // The old level is remembered so that a new one can be told from it right after the close, with
  // no further wait in between.
  const MiniGame* before = game().levelNow();
  closeAdvert();
  EXPECT_FALSE(windowOpen());
  EXPECT_NE(game().levelNow(), before);
  EXPECT_TRUE(game().levelNow()->visible());
  EXPECT_FALSE(gameMain().preloaderActive());
}

// A late close must not build the running level again, which would lose what the child has done.
TEST_F(WithAdverts, AnAdvertThatClosesAfterThePassageOnlyBringsBackTheSoundAndTheBusyFlag) {
  skipToPassage(6);
  player.playUntil([] { return advert() != nullptr; });
  WinLoad& window = game().winLoad();
  player.waitUntil([&] { return window.currentFrame() == 83; }, 400);
  turn::run([&] { window.child("bt1").dispatchEvent(events::kPress); });  // as a press behind the advert would
  player.waitUntil([this] { return !windowOpen(); });
  MiniGame* running = game().levelNow();
  // This gives the running level some progress to lose, so that building it again would show in
  // the number as well as in the pointer.
  running->proPlus(false);
  const double progress = running->pro();
  closeAdvert();
  EXPECT_EQ(game().levelNow(), running);
  EXPECT_EQ(running->pro(), progress);
  EXPECT_FALSE(windowOpen());
  EXPECT_FALSE(gameMain().preloaderActive());
}

}  // namespace
}  // namespace ladle::icecream
