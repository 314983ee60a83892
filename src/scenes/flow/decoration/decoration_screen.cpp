#include "scenes/flow/decoration/decoration_screen.h"

#include <charconv>
#include <cmath>
#include <string>

#include "display/runtime.h"
#include "shell/advert_break.h"
#include "shell/choices.h"
#include "shell/game_main.h"
#include "shell/music_controller.h"

namespace ladle {
namespace {

constexpr Millis kTapTimer = 60;     ///< the press is timed in these
constexpr int kTapTicks = 4;         ///< a press held this many is a drag
constexpr double kTapSlop = 10;      ///< a finger that went this far dragged
constexpr double kArrowPush = 50;    ///< an arrow's push: 150 units over five frames
constexpr Millis kNextDelay = 1000;  ///< from the start until Next shows
constexpr int kChosenTab = 2;        ///< the frame of the tab whose list is shown

constexpr std::array<DecorationCopy, 8> kCopies{{
    {11, {-4185, -4185, -4185}},
    {11, {-3560, -4185, -4185}},
    {11, {-3560, -4185, -4185}},
    {11, {-3560, -4185, -4185}},
    {11, {-4185, -4185, -4185}},
    {11, {-3560, -4185, -4185}},
    {11, {-4185, -4185, -4185}},
    {7, {-2920, -4195, -4195}},
}};

/// The preview's layers of plate, cup and third item; the plate has a second layer in front of the food.
constexpr std::array<const char*, DecorationScreen::kCategories> kLayers{"Show.LV1", "Show.LV2", "Show.LV3"};
constexpr const char* kPlateFront = "Show.LV4";

/// The number that follows an item's first character, or 0.
int itemNumber(std::string_view name) {
  int number = 0;
  if (name.size() < 2) return 0;
  const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
  return error == std::errc{} && end == name.data() + name.size() ? number : 0;
}

/// A finger on a tab or an item is answered at once.
void click() {
  auto& sounds = MusicController::getInstance();
  sounds.stop("DianJi");
  sounds.play("DianJi", 1);
}

}  // namespace

const DecorationCopy& DecorationScreen::copyFor(int dish) { return kCopies.at(dish - 1); }

DecorationScreen::DecorationScreen(const Seed& seed, int dish)
    : Clip(seed), dish_(dish), copy_(copyFor(dish)), glide_(copy_.lowest[0], kTopY) {
  at(1, [this] { setUp(); });
}

void DecorationScreen::setUp() {
  stop();
  for (const char* name : {"list2", "list2.itemList2", "buttUp", "buttDown"}) child(name).setVisible(true);
  place(glide_.position());
  Clip& list = items();
  hooks().on(list, events::kPress, [this](Event& press) { onPress(press); });
  hooks().onTick([this] {
    if (scrollMode_) return;
    glide_.glide();
    place(glide_.position());
  });
  hooks().on(child("buttUp"), events::kClick, [this] { glide_.push(kArrowPush); });
  hooks().on(child("buttDown"), events::kClick, [this] { glide_.push(-kArrowPush); });
  for (int category = 1; category <= kCategories; ++category) {
    Clip& tab = child("itemList3.item" + std::to_string(category));
    tab.setHandCursor(true);
    hooks().on(tab, events::kPress, [this, category] { onTab(category); });
  }
  list.gotoAndStop(1);
  showTab(1);
  hideLocks();
  hints_.begin();
}

void DecorationScreen::init2() {
  hooks().after(kNextDelay, [this] {
    auto* host = ancestor<SceneHost>();
    if (!host) return;
    host->showNext();
    if (Clip* next = dynamic_cast<Clip&>(*host).find("nextBtn")) hints_.nextShown(*next);
  });
}

void DecorationScreen::place(double y) {
  Clip& list = items();
  if (list.y() != y) list.setY(y);
}

void DecorationScreen::onPress(const Event& press) {
  pressY_ = press.point.y;
  pressTicks_ = 0;
  startScrollY_ = items().toLocal(press.point).y;
  pressed_.clear();
  pressed_.every(kTapTimer, [this] { ++pressTicks_; });
  pressed_.on(items(), events::kMove, [this](Event& move) { onMove(move); });
  pressed_.on(stage(), events::kRelease, [this](Event& release) { onRelease(release); });
}

void DecorationScreen::onMove(const Event& move) {
  scrollMode_ = true;
  // The point pressed stays under the finger.
  glide_.dragTo(glide_.position() + items().toLocal(move.point).y - startScrollY_);
  place(glide_.position());
}

void DecorationScreen::onRelease(const Event& release) {
  pressed_.clear();
  scrollMode_ = false;
  const bool tap = pressTicks_ < kTapTicks && std::abs(release.point.y - pressY_) < kTapSlop;
  if (tap) tapped(release.target);
  pressTicks_ = 0;
}

void DecorationScreen::tapped(Node* under) {
  // A press on a padlock or a part of an item counts for the item; the list's background names none.
  Clip& list = items();
  while (under && under->parent() != &list) under = under->parent();
  const int item = under ? itemNumber(under->name()) : 0;
  if (item < 1) return;
  const int category = list.currentFrame();
  if (item < copy_.lockStart) return apply(category, item);
  // The later items open for good after a rewarded advert, or at once where there are no adverts.
  gameMain().adverts().open(unlockOf(category), hooks().guard([this, category, item] {
    hideLocks();
    apply(category, item);
  }));
}

void DecorationScreen::apply(int category, int item) {
  click();
  hints_.chosen();
  child(kLayers.at(category - 1)).gotoAndStop(item);
  if (category == 1) child(kPlateFront).gotoAndStop(item);
  ringChosen();
}

void DecorationScreen::onTab(int category) {
  click();
  glide_.setLowest(copy_.lowest.at(category - 1));
  items().gotoAndStop(category);
  showTab(category);
  hideLocks();
  glide_.toTop();
  place(glide_.position());
}

void DecorationScreen::showTab(int category) {
  for (int tab = 1; tab <= kCategories; ++tab) {
    child("itemList3.item" + std::to_string(tab)).gotoAndStop(tab == category ? kChosenTab : 1);
  }
  ringChosen();
}

void DecorationScreen::ringChosen() {
  // The list shows which of its cards is on the table, so that a finger sees what its tap chose.
  Clip& list = items();
  const int chosen = child(kLayers.at(list.currentFrame() - 1)).currentFrame();
  for (const auto& node : list.children()) {
    if (Clip* ring = node->find("chosen")) ring->setVisible(itemNumber(node->name()) == chosen);
  }
}

void DecorationScreen::hideLocks() {
  // Where there are no adverts every item is open, and no padlock says otherwise.
  if (!gameMain().adverts().isOpen(unlockOf(items().currentFrame()))) return;
  // Each locked item carries its padlock, `de1` on the first locked item, `de2` on the next, and so on.
  for (const auto& node : items().children()) {
    const int item = itemNumber(node->name());
    if (item < copy_.lockStart) continue;
    const std::string lock = "de" + std::to_string(item - copy_.lockStart + 1) + ".btnRewardLock";
    if (Clip* icon = node->find<Clip>(lock)) icon->setVisible(false);
  }
}

void DecorationScreen::distory() {
  hooks().clear();
  pressed_.clear();
  choices().tongID = child(kLayers[2]).currentFrame();
  choices().beiID = child(kLayers[1]).currentFrame();
  choices().dieID = child(kLayers[0]).currentFrame();
}

RewardedUnlock DecorationScreen::unlockOf(int category) const { return RewardedUnlock::decoration(dish_, category); }

}  // namespace ladle
