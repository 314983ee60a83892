/*
 * Arms and letters the panel between steps. `init` looks for the panel and gives each button it
 * finds a label and a click handler that answers with an event on the game's bus. Next and Menu
 * act only while the panel rests, and run `click_` before they send; More games sends at once.
 */
#include "framework/inner_menu.h"

#include "display/text/text_field.h"
#include "framework/bus.h"
#include "localization/localization_gametitle.h"

namespace ladle {
namespace {

using Loc = LocalizationGAMETITLE;

constexpr int kMenuStep = 0;

/// The panel's buttons answer only while it rests where it dropped to: not before it has come, nor a second time
/// while it lifts away after a press.
bool resting(const Clip& inner) { return !inner.isPlaying() && inner.currentFrame() > 1; }

void letter(Clip& holder, std::string_view key) {
  if (auto* field = holder.find<TextField>("txt")) Loc::INS().lcTxt(*field, key, 1, Loc::CASE_UP);
}

}  // namespace

InnerMenu::InnerMenu(Clip& menu, std::string_view game, std::function<void()> click)
    : mc_(menu), game_(game), click_(std::move(click)) {
  menu.at(menu.totalFrames(), [this] { init(); });
}

void InnerMenu::init() {
  Clip* inner = mc_ ? mc_->find("innerMenu") : nullptr;
  if (!inner) return;
  inner->stop();
  Clip* panel = inner->find("menu");
  if (!panel) return;
  // The click handlers may hold this reference because a bus stays in its map for the whole run.
  BusEventListener& bus = API::eventListener(game_);
  if (Clip* next = panel->find("btnNext")) {
    // The handler keeps a `Ref` and tests it, since the clip may be gone by the time of a click.
    buttons_.on(*next, events::kClick, [this, &bus, inner = Ref<Clip>(*inner)] {
      if (!inner || !resting(*inner)) return;
      click_();
      // No number is sent, so the controller shows the step it has counted to.
      bus.send(GameType::NEXT_GAME);
    });
    letter(*next, Loc::IDS_TR_NEXT);
  }
  if (Clip* menu = panel->find("btnMenu")) {
    buttons_.on(*menu, events::kClick, [this, &bus, inner = Ref<Clip>(*inner)] {
      if (!inner || !resting(*inner)) return;
      click_();
      bus.send(GameType::NEXT_GAME, kMenuStep);
    });
    letter(*menu, Loc::IDS_TR_MENU);
  }
  if (Clip* more = panel->find("btnMoreGame")) {
    buttons_.on(*more, events::kClick, [&bus] { bus.send(GameType::MORE_GAME); });
    letter(*more, Loc::IDS_TR_MORE_GAMES);
  }
  letter(*panel, Loc::IDS_TR_WELL_DONE);
}

}  // namespace ladle
