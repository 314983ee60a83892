#include "icecream/levels/recipe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "icecream/game.h"
#include "icecream/gm.h"
#include "icecream/sound_manager.h"

namespace ladle::icecream {
namespace {

/// The ingredients by identifier, which is also their picture's frame; the first four are dry.
constexpr std::array<std::string_view, 7> kIngredients{"flour", "sugar", "salt", "powder", "oil", "eggs", "milk"};
constexpr int kCount = static_cast<int>(kIngredients.size());
constexpr int kLastDry = 4;
constexpr int kEggs = 6;

// Wherever it was let go, an ingredient glides over this many frames to tip at the same place over the bowl's mouth,
// easing out, so that it never lies inside the glass.
constexpr int kGlideFrames = 6;
constexpr Point kPourSpot{0, -20};

// A carried ingredient never sinks into the glass: over the bowl it is held with its middle no lower than this above
// the bowl's middle, so that it stands in the mouth above the front rim; towards the bowl's sides it comes down to the
// finger again over a margin, so that it never jumps.
constexpr double kAboveBowl = 170;
constexpr double kBowlHalfWidth = 184;
constexpr double kBowlMargin = 110;

constexpr double kWobble = 0.4;
constexpr double kNoteWobble = 1;
// Where the bands lie in the bowl: the first on its floor, each further one a band higher.
constexpr double kFloorBand = 95;
constexpr double kBandDepth = 24;

constexpr int kPickUp = 9;
constexpr int kPutDown = 10;
constexpr int kPourDry = 17;
constexpr int kPourDryGuard = 10;
constexpr int kPourWet = 28;
constexpr int kWrong = 19;
constexpr int kPaper = 20;
constexpr int kPaperGuard = 5;
constexpr int kGuard = 1;

std::string band(int id) { return "contents.p" + std::to_string(id); }

/// Where the carried ingredient is shown for a finger at `finger`, with the bowl's middle at `bowl`.
Point carriedAt(Point finger, Point bowl) {
  const double highest = bowl.y - kAboveBowl;
  if (finger.y <= highest) return finger;
  const double over = (kBowlHalfWidth + kBowlMargin - std::abs(finger.x - bowl.x)) / kBowlMargin;
  const double share = std::clamp(over, 0.0, 1.0);
  return {finger.x, finger.y - share * (finger.y - highest)};
}

}  // namespace

MiniGameRecipe::MiniGameRecipe(Node& container)
    : MiniGame(container, "icecream/level10/McMiniGameRecipe"), note_(mc().child("note"), queue_) {
  Clip& cur = mc().child("cur");
  cur.gotoAndStop(cur.totalFrames());
  cur.setVisible(false);
  // The puffs over the bowl and the pouring ingredient wait spent until something goes in.
  for (const char* puff : {"bowl.dust", "bowl.splash", "pour"}) {
    Clip& spent = mc().child(puff);
    spent.gotoAndStop(spent.totalFrames());
  }
  for (int id = 1; id <= kCount; ++id) {
    queue_.push_back(id);
    ingredients_.push_back({id, mc().child(kIngredients[id - 1])});
  }
  mc().child("shells").gotoAndStop(1);
  GM::shuffle(queue_);
  setProStep(100.0 / kCount);
  setState([this] { stateGame(); });
}

void MiniGameRecipe::upd() {
  MiniGame::upd();
  glidePour();
  note_.upd();
  wobbles_.upd();
}

void MiniGameRecipe::stateGame() {
  if (dragged_) showCarried();
  showLead();
}

void MiniGameRecipe::mDown() {
  if (!playing_ || dragged_) return;
  if (GM::hitM(mc().find("note"))) {
    SoundManager::INS().sfx(kPaper, kPaperGuard);
    note_.press();
    return;
  }
  for (const Ingredient& ingredient : ingredients_) {
    if (!ingredient.clip || !ingredient.clip->visible() || !GM::hitM(ingredient.clip.get())) continue;
    ingredient.clip->setVisible(false);
    Clip& cur = mc().child("cur");
    cur.gotoAndStop(ingredient.id);
    cur.setVisible(true);
    dragged_ = ingredient;
    showCarried();
    SoundManager::INS().sfx(kPickUp, kGuard);
    showLead();
    return;
  }
}

void MiniGameRecipe::showCarried() {
  const Point finger{double(Game::INS().xm()), double(Game::INS().ym())};
  mc().child("cur").setPosition(carriedAt(finger, mc().child("bowl").position()));
}

void MiniGameRecipe::mUp() {
  if (!dragged_) return;
  const Ingredient dragged = *dragged_;
  dragged_.reset();
  drop(dragged);
}

void MiniGameRecipe::drop(const Ingredient& dragged) {
  if (productNeedIndex_ < kCount) {
    if (!GM::hitM(mc().find("bowl"))) {
      dragged.clip->setVisible(true);
    } else if (dragged.id == queue_[productNeedIndex_]) {
      putIn(dragged.id);
    } else {
      startAgain();
      dragged.clip->setVisible(true);
    }
  }
  wobbles_.start(*dragged.clip, kWobble);
  mc().child("cur").setVisible(false);
  SoundManager::INS().sfx(kPutDown, kGuard);
}

void MiniGameRecipe::putIn(int id) {
  Clip& layer = mc().child("bowl").child(band(id));
  layer.setY(kFloorBand - kBandDepth * productNeedIndex_);
  layer.child("size").gotoAndStop(productNeedIndex_ + 1);
  ++productNeedIndex_;
  layer.setAlpha(1);
  layer.raise();
  // The band falls in and lands with a squash of its own; a jiggle on top of that would stretch the whole mixture
  // under it, and the bowl would seem to empty and fill again.
  layer.gotoAndPlay(1);
  pourIn(id);
  const bool dry = id <= kLastDry;
  mc().child("bowl").child(dry ? "dust" : "splash").gotoAndPlay(1);
  if (dry) {
    SoundManager::INS().sfx(kPourDry, kPourDryGuard);
  } else {
    SoundManager::INS().sfx(kPourWet, kGuard);
  }
  proPlus();
}

void MiniGameRecipe::pourIn(int id) {
  Clip& pour = mc().child("pour");
  pourFrom_ = mc().child("cur").position();
  pour.setPosition(pourFrom_);
  pour.child("what").gotoAndStop(id);
  // What runs out falls as far as the mixture, which stands a band higher for each ingredient already in.
  Clip& flow = pour.child("flow");
  flow.gotoAndStop(productNeedIndex_);
  flow.child("kind").gotoAndStop(id);
  pour.gotoAndPlay(1);
  // The eggs crack on the rim, and their shells are laid on the counter beside the bowl.
  if (id == kEggs) mc().child("shells").gotoAndPlay(1);
}

void MiniGameRecipe::glidePour() {
  Clip& pour = mc().child("pour");
  if (pour.currentFrame() > kGlideFrames) return;
  const double t = double(pour.currentFrame()) / kGlideFrames;
  const Point to = mc().child("bowl").position() + kPourSpot;
  pour.setPosition(pourFrom_ + (to - pourFrom_) * (1 - (1 - t) * (1 - t)));
}

void MiniGameRecipe::startAgain() {
  SoundManager::INS().sfx(kWrong, kGuard);
  if (note_.folded()) wobbles_.start(mc().child("note"), kNoteWobble);
  const double step = proStep();
  setProStep(-100);
  proPlus();
  setProStep(step);
  productNeedIndex_ = 0;
  for (const Ingredient& ingredient : ingredients_) {
    if (!ingredient.clip || ingredient.clip->visible()) continue;
    ingredient.clip->setVisible(true);
    wobbles_.start(*ingredient.clip, kWobble);
  }
  Clip& bowl = mc().child("bowl");
  for (int id = 1; id <= kCount; ++id) bowl.child(band(id)).setAlpha(0);
  bowl.child("dust").gotoAndPlay(1);
  mc().child("shells").gotoAndStop(1);
}

void MiniGameRecipe::showLead() {
  // The way to the next ingredient waits until the one before has poured and lifted away, so that it never runs
  // through what is still pouring.
  const bool poured = mc().child("pour").onLastFrame();
  const bool waiting = playing_ && !dragged_ && poured && productNeedIndex_ < kCount;
  const int next = waiting ? queue_[productNeedIndex_] : 0;
  for (int id = 1; id <= kCount; ++id) {
    if (Clip* lead = mc().find("lead" + std::to_string(id))) lead->setVisible(id == next);
  }
  if (Clip* card = Game::INS().find("gui.hintBox.recipe.carry.next"); card && next > 0) card->gotoAndStop(next);
}

void MiniGameRecipe::stateFinal() {
  if (playing_) {
    playing_ = false;
    showLead();
  }
  MiniGame::stateFinal();
}

}  // namespace ladle::icecream
