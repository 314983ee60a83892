#include "scenes/flow/menu/dish_menu.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "ads/rewarded_unlock.h"
#include "display/runtime.h"
#include "platform/platform.h"
#include "platform/stores.h"
#include "shell/choices.h"
#include "shell/game_main.h"
#include "shell/music_controller.h"

namespace ladle {
namespace {

constexpr Millis kTapTimer = 60;  ///< the press is timed in these
constexpr int kTapTicks = 4;      ///< a press held this many is a drag
constexpr double kTapSlop = 10;   ///< a finger that went this far dragged
constexpr Millis kLateSetUp = 3;  ///< before the bonus area listens
constexpr double kRightArrowX = -877;
constexpr double kLeftArrowX = 3;
constexpr int kStripCards = 7;
constexpr int kIceCream = 8;
constexpr int kChosen = 2;  ///< a card's frame once it is chosen
/// Where the menu's tapping hand looks for a card: right of the middle, so that the hand, reaching from below right,
/// covers no other card and stays wholly on the screen.
constexpr double kHintX = 806;

struct BonusGame {
  int number;
  const char* label;  ///< of the host's frame
};

constexpr std::array<BonusGame, 4> kBonusGames{{
    {9, "frame9"},
    {10, "frame10"},
    {11, "frame11"},
    {12, "frame12"},
}};

Store& recipes() { return platform().stores().open("recipes"); }

AdvertBreak& adverts() { return gameMain().adverts(); }

std::string bonusButton(int number) { return "mc.btn" + std::to_string(number); }

/// The number that follows the name's first `skip` characters, or 0.
int numberIn(std::string_view name, std::size_t skip = 1) {
  int number = 0;
  if (name.size() <= skip) return 0;
  const auto [end, error] = std::from_chars(name.data() + skip, name.data() + name.size(), number);
  return error == std::errc{} && end == name.data() + name.size() ? number : 0;
}

void restartClick() {
  auto& sounds = MusicController::getInstance();
  sounds.stop("DianJi");
  sounds.play("DianJi", 1);
}

}  // namespace

DishMenu::DishMenu(const Seed& seed) : Clip(seed) {
  at(1, [this] { setUp(); });
}

void DishMenu::setUp() {
  hooks().after(kLateSetUp, [this] {
    if (!recipes().has("unlocked9")) recipes().setNumber("unlocked9", 0);
    armBonusArea();
  });
  // Where there are no adverts everything is open, and no padlock says otherwise.
  for (const BonusGame& game : kBonusGames) {
    const bool open = adverts().isOpen(RewardedUnlock::bonusGame(game.number));
    child(bonusButton(game.number) + ".btnRewardLock").setVisible(!open);
  }
  stop();
  armStrip();
  armIceCreamCard();
}

void DishMenu::armStrip() {
  Clip& cards = strip();
  cards.setX(glide_.position());
  hooks().on(cards, events::kPress, [this](Event& press) { onStripPress(press); });
  hooks().onTick([this] {
    if (dragging_) return;
    const double before = glide_.position();
    glide_.glide();
    if (glide_.position() != before) strip().setX(glide_.position());
    placeHint();
  });
  for (int card = 1; card <= kStripCards; ++card) {
    Clip& face = cards.child("p" + std::to_string(card));
    face.setHandCursor(true);
    face.setChildrenTakePointer(false);
  }
  for (const auto& [arrow, x] : {std::pair{"right_mv", kRightArrowX}, {"left_mv", kLeftArrowX}}) {
    Clip& button = child(arrow);
    button.setHandCursor(true);
    hooks().on(button, events::kPress, [this, x] {
      glide_.jumpTo(x);
      strip().setX(glide_.position());
      placeHint();
    });
  }
  placeHint();
}

void DishMenu::placeHint() {
  Clip* hint = strip().find("tip");
  if (!hint) return;
  // The hand taps whichever card now hangs nearest its place, so that a strip dragged or turned by an arrow never
  // leaves it tapping a card out of sight.
  const Node* nearest = nullptr;
  for (int card = 1; card <= kStripCards; ++card) {
    const Node& face = strip().child("p" + std::to_string(card));
    if (!nearest || std::abs(strip().x() + face.x() - kHintX) < std::abs(strip().x() + nearest->x() - kHintX))
      nearest = &face;
  }
  if (hint->x() != nearest->x()) hint->setX(nearest->x());
}

void DishMenu::armIceCreamCard() {
  Clip& card = child("p8");
  card.setHandCursor(true);
  card.setChildrenTakePointer(false);
  if (!recipes().has("unlocked8")) recipes().setNumber("unlocked8", 0);
  child("p8.btnRewardLock").setVisible(!adverts().isOpen(RewardedUnlock::dish8()));
  card8_.on(card, events::kPress, [this] { chooseIceCream(); });
}

void DishMenu::armBonusArea() {
  hooks().on(child("mc"), events::kRelease, [this](Event& release) { onBonusRelease(release); });
}

void DishMenu::onStripPress(const Event& press) {
  pressX_ = press.point.x;
  pressTicks_ = 0;
  grip_ = strip().toLocal(press.point).x;
  pressed_.every(kTapTimer, [this] { ++pressTicks_; });
  pressed_.on(strip(), events::kMove, [this](Event& move) { onStripMove(move); });
  pressed_.on(stage(), events::kRelease, [this](Event& release) { onRelease(release); });
}

void DishMenu::onStripMove(const Event& move) {
  dragging_ = true;
  // The point pressed stays under the finger.
  glide_.dragTo(glide_.position() + strip().toLocal(move.point).x - grip_);
  strip().setX(glide_.position());
  placeHint();
}

void DishMenu::onRelease(const Event& release) {
  pressed_.clear();
  const bool tap = pressTicks_ < kTapTicks && std::abs(release.point.x - pressX_) < kTapSlop;
  dragging_ = false;
  if (tap && release.target) chooseDish(*release.target);
}

void DishMenu::chooseDish(Node& under) {
  const int dish = under.parent() == &strip() ? numberIn(under.name()) : 0;
  if (dish < 1 || dish > kStripCards || chosen_) return;
  restartClick();
  // While a rewarded advert is under way its screen covers the menu, and the card waits for it.
  if (adverts().underWay()) return;
  choices().typeID = dish;
  playChosen(dynamic_cast<Clip&>(under));
}

void DishMenu::chooseIceCream() {
  if (chosen_) return;
  restartClick();
  adverts().open(RewardedUnlock::dish8(), card8_.guard([this] {
    child("p8.btnRewardLock").setVisible(false);
    choices().typeID = kIceCream;
    playChosen(child("p8"));
  }));
}

void DishMenu::onBonusRelease(const Event& release) {
  if (chosen_) return;
  restartClick();
  const int number = release.target ? numberIn(release.target->name()) : 0;
  for (const BonusGame& game : kBonusGames) {
    if (game.number != number) continue;
    adverts().open(RewardedUnlock::bonusGame(number), hooks().guard([this, number] {
      child(bonusButton(number) + ".btnRewardLock").setVisible(false);
      enterBonusGame(number);
    }));
  }
}

void DishMenu::enterBonusGame(int number) {
  for (const BonusGame& game : kBonusGames) {
    if (game.number != number) continue;
    if (auto* host = ancestor<SceneHost>()) host->openBonusGame(game.label);
  }
}

void DishMenu::playChosen(Clip& card) {
  // Another tap would start the card's animation again, and a child who keeps tapping would never reach the cooking.
  chosen_ = true;
  // Nothing is left to do but watch: the hand that asked for a tap goes.
  if (Clip* hint = strip().find("tip")) hint->setVisible(false);
  card.gotoAndStop(kChosen);
  if (Clip* animation = card.find("anim")) animation->gotoAndPlay(1);
}

void DishMenu::distory() { card8_.clear(); }

}  // namespace ladle
