#include "support/random_player.h"

#include <array>

namespace ladle {
namespace {

enum class Action { Tap, Drag, Hold, Tilt, Pinch, Key, Leave, Network, Idle, Hint };

struct Habit {
  Action action;
  double weight;  ///< how often, against the others
};

/// What the child does, and how often. Hints are copied often enough that the play reaches deep into the game.
constexpr std::array kHabits{
    Habit{Action::Tap, 24},  Habit{Action::Drag, 18}, Habit{Action::Hold, 5},  Habit{Action::Tilt, 8},
    Habit{Action::Pinch, 1}, Habit{Action::Key, 2},   Habit{Action::Leave, 1}, Habit{Action::Network, 2},
    Habit{Action::Idle, 8},  Habit{Action::Hint, 31},
};

constexpr int kDragsPerSlideOff = 8;  ///< one drag in so many goes off the screen
constexpr int kEdge = 4;              ///< how near the stage's edge a finger goes
constexpr std::array kKeys{DeviceKey::Back, DeviceKey::Menu, DeviceKey::Search, DeviceKey::Other};

}  // namespace

RandomPlayer::RandomPlayer(HeadlessRunner& runner, unsigned seed)
    : runner_(runner), hands_(runner), player_(hands_), random_(seed) {}

void RandomPlayer::play(long frames) {
  const long until = hands_.frames + frames;
  // Saying yes to leaving ends the game, and the play with it.
  while (hands_.frames < until && !runner_.exited()) act();
  hands_.accel({});
  if (!online_) runner_.network(online_ = true);
  runner_.activate();
  wait(1);
}

void RandomPlayer::act() {
  std::array<double, kHabits.size()> weights{};
  for (std::size_t i = 0; i < kHabits.size(); ++i) weights[i] = kHabits[i].weight;
  std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
  switch (kHabits[pick(random_)].action) {
    case Action::Tap: player_.tap(anywhere()); break;
    case Action::Drag: {
      const Point from = anywhere();
      player_.press(from);
      for (int step = between(1, 5); step > 0; --step) player_.slideTo(anywhere());
      // Now and then the mouse slides off the screen before it lets go.
      if (between(1, kDragsPerSlideOff) == 1) runner_.leave();
      player_.release();
      break;
    }
    case Action::Hold:
      player_.press(anywhere());
      wait(between(10, 90));
      player_.release();
      break;
    case Action::Tilt: {
      std::uniform_real_distribution<double> tip(-1, 1);
      hands_.accel({tip(random_), tip(random_), tip(random_)});
      wait(between(5, 120));
      break;
    }
    case Action::Pinch:
      hands_.pinch(std::uniform_real_distribution<double>(0.5, 2)(random_));
      wait(1);
      break;
    case Action::Key:
      runner_.key(kKeys.at(between(0, kKeys.size() - 1)));
      wait(between(1, 30));
      break;
    case Action::Leave:
      runner_.deactivate();
      wait(between(1, 200));
      runner_.activate();
      break;
    case Action::Network:
      runner_.network(online_ = !online_);
      wait(between(1, 60));
      break;
    case Action::Idle: wait(between(1, 100)); break;
    case Action::Hint:
      if (!player_.copyHint()) wait(1);
      break;
  }
}

Point RandomPlayer::anywhere() {
  return {double(between(kEdge, kStageWidth - kEdge)), double(between(kEdge, kStageHeight - kEdge))};
}

int RandomPlayer::between(int least, int most) { return std::uniform_int_distribution<int>(least, most)(random_); }

void RandomPlayer::wait(int frames) {
  for (int i = 0; i < frames; ++i) hands_.tick();
}

}  // namespace ladle
