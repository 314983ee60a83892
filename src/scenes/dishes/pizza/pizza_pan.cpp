#include "scenes/dishes/pizza/pizza_pan.h"

#include <array>

namespace ladle {
namespace {

/// Both pours, the kettle's and the plate's, are a turn of the device to the left.
constexpr int kTipToPour = 20;

/// A trip of the tongs: the frame where they wait, what they carry, and where to.
struct TongsTrip {
  int frame;
  const char* tongs;
  const char* target;
};
constexpr std::array<TongsTrip, 8> kTongsTrips{{
    {76, "tongsAnim", "sos_hit"},
    {78, "tongs_sos", "pan_hit"},
    {85, "tongsAnim", "sos_hit"},
    {87, "tongs_sos", "pan_hit"},
    {195, "tongs_sos", "sos_hit"},
    {204, "tongs_sos", "sos_hit"},
    {215, "tongs_sos", "sos_hit"},
    {226, "tongs_sos", "sos_hit"},
}};
/// Where a mushroom lands in the pan, or the tongs knock its side.
constexpr std::array<int, 3> kPanHits{93, 142, 165};
constexpr int kSecondFetch = 85;
constexpr std::array<int, 2> kTurns{122, 147};
constexpr std::array<int, 2> kMushroomsOut{210, 232};

/// The strainer goes to the pot and to the bowl in turn; each trip is heard as it takes or puts the tomatoes.
constexpr std::array<int, 6> kStrainerTrips{427, 441, 456, 470, 485, 498};
constexpr std::array<int, 3> kTomatoesTaken{432, 463, 492};
constexpr std::array<int, 3> kTomatoesPut{452, 481, 507};

constexpr int kPourDisplay = 2;  ///< the frame of `daomc` that pours

}  // namespace

PizzaPan::PizzaPan(const Seed& seed) : Scene(seed) {
  // The pan.
  at(1, [this] { gestures.tap("oil_hitbox"); });
  at(2, [this] { carryInto("aa", "pan1_hitbox", "Yeti"); });
  at(3, [this] { sounds.loop("Yeti"); });
  at(41, [this] { sounds.stop("Yeti"); });
  at(42, [this] { gestures.tap("switch_hit", {.sound = restarted("mixer_on")}); });
  at(43, [this] { sounds.loop("pan_processing"); });
  at(75, [this] { gestures.tap("tongs_hit"); });
  for (const TongsTrip& trip : kTongsTrips) {
    at(trip.frame, [this, &trip] {
      if (trip.frame == kSecondFetch) sounds.once(restarted("pan_hit"));
      carryInto(trip.tongs, trip.target);
    });
  }
  for (const int frame : kPanHits) soundAt(frame, restarted("pan_hit"));
  for (const int frame : kTurns) at(frame, [this] { gestures.swipe(); });
  at(192, [this] { gestures.tap("switch_hit", {.sound = restarted("mixer_on")}); });
  at(194, [this] {
    sounds.stop("pan_processing");
    gestures.tap("tongs_hit");
  });
  for (const int frame : kMushroomsOut) soundAt(frame, "put_meat");

  // The pot.
  at(246, [this] { gestures.tap("hit1"); });
  at(247, [this] { gestures.carry("ketle", {.target = "cas", .reach = Reach::Shape}); });
  soundAt(248, "take_meat");
  at(249, [this] { gestures.tilt(kTipToPour); });
  at(250, [this] {
    child("daomc").gotoAndStop(kPourDisplay);
    sounds.once("Yeti");
  });
  at(292, [this] {
    child("daomc").gotoAndStop(1);
    sounds.stop("Yeti");
  });
  for (const int frame : {301, 411}) at(frame, [this] { gestures.tap("hit2"); });
  soundAt(302, "mixer_on");
  at(344, [this] { pickUpPlate(); });
  at(345, [this] { gestures.tilt(kTipToPour); });
  at(412, [this] {
    sounds.once("mixer_on");
    sounds.stop("Boiling_Water");
  });
  at(426, [this] { gestures.tap("hit5"); });
  for (const int frame : kStrainerTrips)
    at(frame, [this] { gestures.carry("strainer", {.target = "hit6", .reach = Reach::Shape}); });
  for (const int frame : kTomatoesTaken) soundAt(frame, "take_meat");
  for (const int frame : kTomatoesPut) soundAt(frame, "put_meat");
  nextAt(517);
}

void PizzaPan::carryInto(std::string_view item, std::string_view target, Cue sound) {
  gestures.carry(item, {.target = target, .sound = std::move(sound)});
}

void PizzaPan::pickUpPlate() {
  sounds.loop("Boiling_Water");
  gestures.pickUp("hit3", "plate", {.target = "hit4", .reach = Reach::Shape});
}

}  // namespace ladle
