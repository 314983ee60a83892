#include "scenes/dishes/cheesecake/cream_scene.h"

#include <array>

#include "shell/tool.h"

namespace ladle {
namespace {

/// A spoonful: on the first frame the empty spoon follows the finger until it is over the heap, on the second the
/// loaded spoon follows it until it is over the bowl.
struct Spoonful {
  int pickUp;
  int drop;
  const char* sound;
};

constexpr std::array<Spoonful, 8> kSpoonfuls{{
    {2, 12, "ketchup"},  // cream cheese
    {21, 32, "ketchup"},
    {40, 50, "ketchup"},
    {58, 68, "ketchup"},
    {95, 105, "ketchup"},  // whipped cream
    {116, 126, "ketchup"},
    {137, 147, "ketchup"},
    {232, 233, "dough"},  // sugar
}};

constexpr int kMovesToOpenJar = 20;  // the lid clicks once a turn
// A reading this far to the right, in g, tips the colour bottle over the bowl.
constexpr double kDripFrom = -1;
constexpr double kDripTo = -0.7;
/// The frames of `colers` that show red, blue and yellow.
constexpr std::array kChosenFrames{2, 4, 3};

}  // namespace

CreamScene::CreamScene(const Seed& seed) : Scene(seed) {
  at(1, [this] {
    child("cream").stop();
    gestures.tap("aa");
  });
  for (const Spoonful& spoonful : kSpoonfuls) {
    at(spoonful.pickUp, [this, spoonful] { gestures.carry("aa2", {.target = "scoop_area", .sound = spoonful.sound}); });
    at(spoonful.drop,
       [this, spoonful] { gestures.carry("aa3_cheese", {.target = "bowl_reach", .sound = spoonful.sound}); });
  }
  at(190, [this] { child("bottles_colers").stop(); });
  at(191, [this] {
    lidMoves_ = 0;
    gestures.stir({.zone = "sugar_lid", .eachStep = [this] { unscrewStep(); }});
  });
  at(231, [this] { gestures.tap("aa2"); });
  at(280, [this] { sounds.loop("Ca"); });
  at(320, [this] {
    sounds.stop("Ca");
    gestures.tap("bottles_colers");
  });
  at(331, [this] { chooseColour(); });
  at(340, [this] {
    Clip& drip = child("drop_colers");
    drip.child("inside_anim_bottles").gotoAndStop(colour_);
    drip.child("inside_anim_drops").gotoAndStop(colour_);
    drip.stop();
    gestures.lean({.from = kDripFrom, .to = kDripTo, .then = [this] {
                     if (Clip* drops = find("drop_colers")) drops->play();
                   }});
  });
  soundAt(354, "He");
  for (const int frame : {380, 418}) at(frame, [this] { gestures.swipe({.sound = "mixer_open"}); });
  at(392,
     [this] { gestures.tap("mixer", {.sound = "mixer_on", .then = [this] { sounds.loop("mixer_processing"); }}); });
  at(400, [this] { child("mass").gotoAndStop(colour_); });
  at(417, [this] {
    child("mixer").play();
    gestures.tap("mixer", {.then = [this] {
                   sounds.stop("mixer_processing");
                   sounds.once("mixer_on");
                   if (Clip* mixer = find("mixer")) mixer->stop();
                 }});
  });
  at(427, [this] {
    sounds.once("mixer_open");
    stop();
    host().showNext();
  });
}

void CreamScene::unscrewStep() {
  if (++lidMoves_ == kMovesToOpenJar) {
    lidMoves_ = 0;
    sounds.once("Ca");
  }
  // The stir steps the second frame.
  nextFrame();
}

void CreamScene::chooseColour() {
  child("colers").stop();
  colour_ = 0;
  gestures.pick({"select_colers.red_coler", "select_colers.blue_coler", "select_colers.yellow_coler"}, colour_, {},
                [this] {
                  Tool::pingID() = colour_;
                  child("colers").gotoAndStop(kChosenFrames.at(colour_ - 1));
                });
}

}  // namespace ladle
