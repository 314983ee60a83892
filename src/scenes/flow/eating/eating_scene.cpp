#include "scenes/flow/eating/eating_scene.h"

#include <string>

#include "ads/ad_mob_as_v3.h"
#include "promo/orvane.h"
#include "shell/choices.h"
#include "shell/game_main.h"
#include "shell/tool.h"

namespace ladle {
namespace {

constexpr std::string_view kDrinkEnded = "endOK";
/// The plates' cards on the decoration board that the meal's table shows as it slides away.
constexpr const char* kBoardPlates = "board.list2.itemList2.p";

/// The frames of the cake's colour: the cake and its slice, and the slice alone at the last.
constexpr std::initializer_list<int> kCreamFrames = {16, 37, 58, 79, 100};
constexpr int kLastSliceFrame = 121;

constexpr int kForkHandedOver = 8;

const std::vector<int> kFourBites{15, 29, 43, 56};

const std::array<EatingCopy, 8> kCopies{{
    {{"LV0", "LV20"}, "LV1", "LV2", "drink", kFourBites, {37}, {51}, 63, false},
    {{"LV0", "LV0_front"}, "LV1", "LV2", "drink", kFourBites, {}, {37}, 63, false},
    {{"LV0", "LV0_front"}, "LV1", "LV2", "drink", kFourBites, {}, {37}, 63, false},
    {{"LV0", "LV0_front"}, "LV1", "LV2", "drink2", {26, 47, 68, 80, 110, 132}, {}, {}, 141, true},
    {{"LV0", "LV20"}, "LV1", "LV2", "drink", kFourBites, {37}, {51}, 63, false},
    {{"LV0", "LV0_front"}, "LV1", "LV2", "drink", kFourBites, {37}, {}, 63, false},
    {{"LV0", "LV20"}, "LV1", "LV2", "drink", {14, 28, 42, 56}, {}, {}, 57, false},
    {{"LV1", "LV4"}, "LV2", "LV3", "drink", kFourBites, {}, {}, 62, false},
}};

}  // namespace

const EatingCopy& EatingScene::copyFor(int dish) { return kCopies.at(dish - 1); }

EatingScene::EatingScene(const Seed& seed, int dish) : Scene(seed), copy_(copyFor(dish)) {
  at(1, [this] {
    stop();
    setTable();
    // The hand follows the finger from the child's first tap on; taken at once, it would leap to wherever the last
    // screen was tapped.
    gestures.tap("btn0", {.then = [this] { followFinger(); }});
  });
  at(2, [this] { tapOn("aa"); });
  at(3, [this] { drink(); });
  // The food smelt and the cup drunk from, the tap on the food takes the fork up to eat.
  at(4, [this] { tapOn("btn0", [this] { takeFork(); }); });
  at({6, 7}, [this] { tapOn("aa", [this] { stab(); }); });
  // The hand lets the fork go where it is, and the meal sets out with it from there on the next frame.
  at(kForkHandedOver, [this] { gestures.letGo(); });
  for (const int frame : copy_.bites) soundAt(frame, "Chi");
  for (const int frame : copy_.steamOne) at(frame, [this] { stopSteam({"yan2"}); });
  for (const int frame : copy_.steamBoth) at(frame, [this] { stopSteam({"yan3", "yan2"}); });
  if (copy_.cake) {
    at(kCreamFrames, [this] { showCream({"tort", "part_tort"}); });
    at(kLastSliceFrame, [this] { showCream({"part_tort"}); });
  }
  at(copy_.end, [this] { end(); });
}

void EatingScene::setTable() {
  curID_ = choices().beiID;
  for (const char* plate : copy_.plates) child(plate).gotoAndStop(choices().dieID);
  child(copy_.cup).gotoAndStop(curID_);
  child(copy_.third).gotoAndStop(choices().tongID);
  if (copy_.cake) showCream({"tort"});
  // The board sliding away still rings the plate on the table, as the decoration did, when its card is in view.
  if (Clip* ring = find(std::string(kBoardPlates) + std::to_string(choices().dieID) + ".chosen"))
    ring->setVisible(true);
}

void EatingScene::followFinger() {
  Clip* fork = find(kFollowerName);
  if (!fork) return;
  const Point laid = fork->position();
  gestures.follow(kFollowerName, true);
  held_.lie(*fork, laid);
}

void EatingScene::takeFork() {
  if (Clip* fork = find(kFollowerName)) held_.rise(*fork);
}

void EatingScene::stab() {
  if (Clip* fork = find(kFollowerName)) held_.stab(*fork);
}

void EatingScene::tapOn(const char* target, gesture::Action then) {
  // A clip shows itself pressed; a plain button does not.
  Clip& clip = child(target);
  gestures.tap(target, {.showsPressed = clip.totalFrames() > 1, .follower = Follower::Stays, .then = std::move(then)});
}

void EatingScene::drink() {
  sounds.once(copy_.drink);
  stop();
  Clip& cup = child("mc");
  if (curID_ != 1) {
    // Only the chosen cup's animation may end the drink.
    Tool::stopAlls(cup);
    cup.gotoAndStop(curID_);
    sounds.once("He");
  }
  drinking_.on(cup, kDrinkEnded, [this] { ongogo(); });
}

void EatingScene::ongogo() {
  drinking_.clear();
  sounds.stop("He");
  play();
}

void EatingScene::stopSteam(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (Clip* steam = find(name)) steam->stop();
  }
}

void EatingScene::showCream(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (Clip* cake = find(name)) cake->gotoAndStop(Tool::pingID());
  }
}

void EatingScene::end() {
  gameMain().adMob().setVisibility(false);
  Orvane::showInterstitialAds(gameMain());
  host().showMealEndButtons();
  child("btn0").setVisible(false);
  stop();
  sounds.once("win2");
}

void EatingScene::distory() {
  drinking_.clear();
  held_.stop();
  Scene::distory();
}

}  // namespace ladle
