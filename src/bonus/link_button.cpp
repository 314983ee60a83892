/*
 * Asks one bonus game for a step from inside the button's constructor, with no press involved; a
 * fixed table gives the game, request and step.
 */
#include "bonus/link_button.h"

#include <array>

#include "framework/bus.h"

namespace ladle {
namespace {

struct Link {
  std::string_view game;
  std::string_view request;
  int step;
};

constexpr std::array<Link, 4> kLinks{{
    {"gantrel", GameType::LOAD_LAST_GAME, 0},
    {"millory", GameType::NEXT_GAME, 1},
    {"roswind", GameType::LOAD_LAST_GAME, 0},
    {"pavolen", GameType::LOAD_LAST_GAME, 0},
}};

}  // namespace

BtnNextLink::BtnNextLink(const Seed& seed, int number) : Clip(seed), number_(number) {
  makeButton();
  addEvent_func();
}

void BtnNextLink::addEvent_func() {
  // Numbers count from 1, so 2 picks kLinks[1], millory; outside the table nothing is sent.
  if (number_ < 1 || number_ > static_cast<int>(kLinks.size())) return;
  const Link& link = kLinks[number_ - 1];
  API::eventListener(link.game).send(link.request, link.step);
}

}  // namespace ladle
