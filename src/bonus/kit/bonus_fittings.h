#pragma once

#include <memory>
#include <vector>

#include "display/clip.h"
#include "framework/game_step.h"

namespace ladle {

class BonusPlay;
class BtnMus;
class BtnSfx;
class GameMainController;
class InnerMenu;
class ProgressBar;

/// What a bonus game sets around its steps on its main clip: the between-steps menu, the progress bar, Skip,
/// More games, the two sound toggles and the step-7 advert.
class BonusFittings : public StepFittings {
 public:
  explicit BonusFittings(BonusPlay& game);
  ~BonusFittings() override;

  void bind(Clip& main, GameMainController& controller);
  /// Builds the two toggles anew, as the sound states now are.
  void redrawMusSfxBtn();
  /// Makes a press on a button open "more games", once however often it is asked.
  void armMoreGames(Clip& button);

  void showMenu() override;
  void hideMenu() override;
  void resetProgress() override;
  void setProgressTotal(int units) override;
  void addProgress() override;
  void moreGames() override;
  void calling() override;

 private:
  ProgressBar* bar() const;

  BonusPlay& game_;
  Ref<Clip> main_;
  Ref<Clip> menu_;
  Owned<Node> parkedMenu_;
  std::unique_ptr<InnerMenu> innerMenu_;
  std::unique_ptr<BtnMus> btnM_;
  std::unique_ptr<BtnSfx> btnS_;
  Hooks hooks_;
  Hooks beat_;                         ///< the wait before the panel drops in
  Hooks leaving_;                      ///< while the panel lifts away
  std::vector<Ref<Clip>> heldHints_;   ///< the next step's hints, held back until the panel has gone
  std::vector<Ref<Clip>> panelHints_;  ///< the panel's own hand, put away as Next or Menu is pressed
  bool lifting_ = false;
};

}  // namespace ladle
