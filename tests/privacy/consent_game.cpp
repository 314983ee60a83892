/*
 * Implements the harness that plays the consent layer as a person would: it starts the game, ticks
 * it, and taps what is on the screen. Frames go through tick, which also records a picture for the
 * motion sheets, and tickUntil adds the delivery of network answers. The game can be replaced
 * while the server, the options and the data folder stay, which is what makes a second start
 * possible.
 */
#include "consent_game.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "display/runtime.h"
#include "display/text/text_field.h"
#include "platform/picture_codec.h"
#include "privacy/ctrl_eu.h"
#include "privacy/widgets/qel_parents_task.h"
#include "shell/game_main.h"

namespace ladle {

// respond is looked up at each call, so a test may set or change it after construction. While it
// is empty, the maker's routes answer.
ConsentGame::ConsentGame()
    : server([this](const LoopbackServer::Call& call) { return respond ? respond(call) : routes.answer(call); }) {
  addMakerRoutes(routes);
  options.dataFolder = data_.path();
}

// The sheets are named after the running test; outside a test there is no name and nothing is
// saved.
ConsentGame::~ConsentGame() {
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  if (test) motion_.save(std::string(test->test_suite_name()) + "_" + test->name());
}

void ConsentGame::tick() {
  runner().tick();
  motion_.frame([] { return std::to_string(gameMain().currentFrame()); });
}

// The old game is destroyed first, so that it has finished with the data folder before the next
// one opens it. The server's address goes into a copy of the options and does not leak into a
// later start without a server.
void ConsentGame::start(bool withServer) {
  game_.reset();
  HeadlessOptions now = options;
  if (withServer) {
    now.settings.makerUrl = server.address();
    now.settings.caFile = server.caFile();
  }
  game_ = std::make_unique<Headless<Application>>(now);
}

// The goal is checked before each frame and once after the last, so it may be met on the final
// tick, and 0 frames just tests it. Settling comes before the tick so that answers are in hand
// when the frame runs.
bool ConsentGame::tickUntil(const std::function<bool()>& goal, int frames) {
  for (int i = 0; i < frames; ++i) {
    if (goal()) return true;
    runner().settle();
    tick();
  }
  return goal();
}

// Gives null both when no interpreter exists yet and when the popup has no such element.
Node* ConsentGame::element(const std::string& name) {
  CtrlEU* ctrl = CtrlEU::existing();
  return ctrl ? ctrl->curPopUp().find<Node>(name) : nullptr;
}

bool ConsentGame::showsPopup() {
  CtrlEU* ctrl = CtrlEU::existing();
  return ctrl && ctrl->showing();
}

// Press and release come before the single tick, so the whole tap falls within one frame.
void ConsentGame::tap(const Node& node) {
  const Point point = Player::pointOn(node);
  runner().press(point.x, point.y);
  runner().release(point.x, point.y);
  tick();
}

void ConsentGame::tap(const std::string& elementPath) {
  Node* node = element(elementPath);
  if (!node) throw std::runtime_error("no element " + elementPath);
  tap(*node);
}

// "12" taps b1 and then b2, with a frame after each digit.
void ConsentGame::enterAge(const std::string& age) {
  for (const char digit : age) tap("agebtns9_age.mc.b" + std::string(1, digit));
}

// Needs the popup with the sum to be on the screen, as the element is used without a check. The
// answers are compared as text with the task's own result, and the first match is pressed.
bool ConsentGame::solveTask() {
  auto& task = dynamic_cast<QelParentsTask&>(*element("prtask_sum"));
  for (int i = 0; i < QelParentsTask::kAnswers; ++i) {
    Clip& answer = task.child("mc.b" + std::to_string(i));
    if (answer.child<TextField>("txt").text() == std::to_string(task.result())) {
      tap(answer);
      return true;
    }
  }
  return false;
}

// Does nothing unless the LADLE_SHEETS variable names a folder, so ordinary runs write no
// pictures.
void ConsentGame::shot(const std::string& name) {
  const char* folder = std::getenv("LADLE_SHEETS");
  if (!folder) return;
  const std::string png = encodePng(runner().screen());
  writeFileAtomically(std::filesystem::path(folder) / (name + ".png"), png);
}

}  // namespace ladle
