#include "bonus/kit/bonus_fittings.h"
#include "bonus/kit/effects.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "bonus/kit/bonus_play.h"
#include "bonus/kit/show_hint.h"
#include "bonus/kit/sim_button.h"
#include "bonus/kit/sound_attacher.h"
#include "bonus/kit/sound_manager.h"
#include "display/text/text_field.h"
#include "framework/bus.h"
#include "framework/game_main_controller.h"
#include "framework/inner_menu.h"
#include "framework/progress_bar.h"
#include "localization/localization_gametitle.h"
#include "shell/game_main.h"
#include "shell/tip.h"

namespace ladle {
namespace {

using namespace effect;

using Loc = LocalizationGAMETITLE;

/// The step's last gesture plays out alone before the panel comes over it. The longest such clip is a pizza slice
/// lifted and eaten in three bites, a second long; the wait is that and a moment more.
constexpr Millis kLastClipPlays = 1100;
constexpr std::string_view kLeave = "leave";  ///< where the panel lifts away again, the way it came
/// The lifting panel holds the next step's hints back once the step has shown what it shows on the frame.
constexpr int kAfterTheStepsHints = -2;

/// Calls `put` on every hint in `clip` and beneath it, but on none in `spared`.
template <class F>
void forEachHint(Node& clip, const Node& spared, const F& put) {
  if (&clip == &spared) return;
  if (auto* hint = dynamic_cast<TIP*>(&clip)) return put(*hint);
  for (const auto& child : clip.children()) forEachHint(*child, spared, put);
}

void keepOnce(std::vector<Ref<Clip>>& kept, TIP& hint) {
  if (std::ranges::find(kept, &hint, &Ref<Clip>::get) == kept.end()) kept.push_back(Ref<Clip>(hint));
}

/// Hides every hint shown in `clip` and beneath it, but none in `spared`, and adds those it hid to `hidden`.
void hideHints(Node& clip, const Node& spared, std::vector<Ref<Clip>>* hidden = nullptr) {
  forEachHint(clip, spared, [hidden](TIP& hint) {
    if (hidden && hint.visible()) keepOnce(*hidden, hint);
    hint.setVisible(false);
  });
}

/// Holds back every hint in `clip` and beneath it, but none in `spared`, and adds those it held to `held`.
void holdHints(Node& clip, const Node& spared, std::vector<Ref<Clip>>& held) {
  forEachHint(clip, spared, [&held](TIP& hint) {
    keepOnce(held, hint);
    hint.holdBack(true);
  });
}

/// Lets the held hints be seen again, each shown one starting its gesture from the beginning.
void letGo(std::vector<Ref<Clip>>& held) {
  for (const Ref<Clip>& hint : std::exchange(held, {})) {
    auto* tip = dynamic_cast<TIP*>(hint.get());
    if (!tip) continue;
    tip->holdBack(false);
    if (tip->visible()) tip->gotoAndPlay(1);
  }
}

}  // namespace

BonusFittings::BonusFittings(BonusPlay& game) : game_(game) {}

BonusFittings::~BonusFittings() = default;

void BonusFittings::bind(Clip& main, GameMainController& controller) {
  main_ = main;
  const BonusRules& rules = game_.rules();
  SoundManager& sounds = game_.sounds();
  if (rules.cuesOnFirstStep) SoundAttacher::SetSfxForMc(main.find("stepMC"), sounds, rules.stepsLoopClips);

  Owned<Clip> menu = createSymbol(std::string(rules.menuClip));
  menu_ = *menu;
  innerMenu_ = std::make_unique<InnerMenu>(*menu, rules.game, [this] { game_.sfx(kClick, kGuard); });
  parkedMenu_ = std::move(menu);

  if (Clip* skip = main.find("btnSkip")) {
    hooks_.on(*skip, events::kPress, [this, &controller] {
      game_.sfx(kClick, kGuard);
      controller.skip();
    });
  }
  if (Clip* more = main.find("btnMoreGame")) {
    armMoreGames(*more);
    if (auto* field = more->find<TextField>("txt")) Loc::INS().lcTxt(*field, Loc::IDS_TR_MORE_GAMES, 1, Loc::CASE_UP);
  }
  if (rules.startsMusicEachVisit) sounds.start(true, true);
  redrawMusSfxBtn();
}

void BonusFittings::armMoreGames(Clip& button) {
  hooks_.on(button, events::kPress, [this] {
    if (game_.rules().moreGamesByBus) {
      game_.bus().send(GameType::MORE_GAME);
    } else {
      moreGames();
    }
  });
}

void BonusFittings::redrawMusSfxBtn() {
  if (btnM_) btnM_->free();
  if (btnS_) btnS_->free();
  btnM_.reset();
  btnS_.reset();
  if (!main_) return;
  if (Clip* music = main_->find("btnMus")) btnM_ = std::make_unique<BtnMus>(*music, game_.sounds());
  if (Clip* effects = main_->find("btnSfx")) btnS_ = std::make_unique<BtnSfx>(*effects, game_.sounds());
}

void BonusFittings::showMenu() {
  if (!main_ || !menu_) return;
  leaving_.clear();
  letGo(heldHints_);
  for (const Ref<Clip>& hint : std::exchange(panelHints_, {})) showHint(hint.get(), true);
  lifting_ = false;
  menu_->setTakesPointer(true);
  menu_->setChildrenTakePointer(true);
  if (parkedMenu_) {
    main_->add(std::move(parkedMenu_));
  } else {
    menu_->raise();
  }
  // The step is done, and its hints go with it: the panel's hand on Next is to be the only one.
  hideHints(*main_, *menu_);
  // The menu is there at once, its veil still clear, so that the step takes no more presses; the panel waits.
  if (Clip* inner = menu_->find("innerMenu")) {
    game_.sfx(kWellDone, kGuard);
    inner->gotoAndStop(1);
    Clip* panel = inner->find("menu");
    if (panel) panel->setVisible(false);
    beat_.clear();
    beat_.after(kLastClipPlays, [inner = Ref<Clip>(*inner), panel = Ref<Clip>(panel)] {
      if (panel) panel->setVisible(true);
      if (inner) inner->gotoAndPlay(1);
    });
  }
}

void BonusFittings::hideMenu() {
  if (!menu_ || parkedMenu_ || !menu_->parent() || lifting_) return;
  beat_.clear();
  Clip* inner = menu_->find("innerMenu");
  if (!inner || inner->currentFrame() == 1 || inner->labelFrame(kLeave) < 0) {
    parkedMenu_ = menu_->detach();
    return;
  }
  // It lifts away over the next step, which the main clip places beneath it, and is parked once it has gone.
  // Its buttons take no second press while it goes, and the next step is the child's at once: its things are seen
  // as the panel uncovers them, but whatever hint it shows meanwhile waits unseen until the panel has gone, so that
  // the hand on Next is never followed by one under the panel, and then starts its gesture from the beginning. A
  // hint the step puts away meanwhile, its gesture made under the lifting panel, stays away.
  inner->gotoAndPlay(kLeave);
  menu_->ignorePointer();
  // Its own hand goes with the press: left on Next as the panel lifts, it would ask for a second press, which would
  // reach the new step beneath.
  hideHints(*inner, *main_, &panelHints_);
  lifting_ = true;
  leaving_.onTick(
      [this, inner = Ref<Clip>(*inner)] {
        if (inner && !inner->onLastFrame()) {
          menu_->raise();
          return holdHints(*main_, *menu_, heldHints_);
        }
        leaving_.clear();
        lifting_ = false;
        parkedMenu_ = menu_->detach();
        letGo(heldHints_);
      },
      kAfterTheStepsHints);
}

ProgressBar* BonusFittings::bar() const { return main_ ? main_->find<ProgressBar>("progressBar") : nullptr; }

void BonusFittings::resetProgress() {
  if (ProgressBar* progress = bar()) progress->setCurrentStep(0);
}

void BonusFittings::setProgressTotal(int units) {
  if (ProgressBar* progress = bar()) progress->setTotalStep(units);
}

void BonusFittings::addProgress() {
  if (ProgressBar* progress = bar()) progress->setCurrentStep(progress->currentStep() + 1);
}

void BonusFittings::moreGames() {
  game_.sfx(kLinkClick, kGuard);
  gameMain().btnLinkHandler();
}

void BonusFittings::calling() { gameMain().addcallingMillory_func(); }

}  // namespace ladle
