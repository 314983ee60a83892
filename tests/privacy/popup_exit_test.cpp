#include <gtest/gtest.h>

#include "consent_game.h"
#include "display/runtime.h"
#include "privacy/boot_up.h"
#include "privacy/consent_backdrop.h"
#include "privacy/ctrl_eu.h"
#include "privacy/privacy_policy.h"
#include "support/stage_sheet.h"

namespace ladle {
namespace {

/// The picture of a popup that has gone, while it fades: the consent layer's only drawn child that is no clip.
Node* leavingPopup() {
  for (const auto& child : CtrlEU::INS().children()) {
    if (child->visible() && !dynamic_cast<const Clip*>(child.get())) return child.get();
  }
  return nullptr;
}

/// The first node under `node` made from a symbol of that name, or null.
Node* madeFrom(Node& node, std::string_view symbol) {
  const auto* clip = dynamic_cast<const Clip*>(&node);
  if (clip && clip->symbol() == symbol) return &node;
  for (const auto& child : node.children()) {
    if (Node* found = madeFrom(*child, symbol)) return found;
  }
  return nullptr;
}

double panelShown() { return CtrlEU::INS().curPopUp().shownPose().alpha; }

/// How much of the sum's first and last answers is seen, 0 to 1 in size and in alpha, as they pop up.
std::pair<double, double> answersShown() {
  Node* sum = ConsentGame::element("prtask_sum");
  auto* task = sum ? dynamic_cast<Clip*>(sum->children().front().get()) : nullptr;
  Node* first = task ? task->find("b0") : nullptr;
  Node* last = task ? task->find("b5") : nullptr;
  if (!first || !last) return {-1, -1};
  const auto seen = [](const Node& key) { return key.shownPose().alpha * key.shownPose().scaleX; };
  return {seen(*first), seen(*last)};
}

struct PopupLeaving : testing::Test, ConsentGame {
  /// Keeps each tick of a movement on the sheet.
  void watch(const std::string& what, int ticks) {
    for (int i = 1; i <= ticks; ++i) {
      runner().tick();
      sheet.keep(what + " +" + std::to_string(i));
    }
  }
  StageSheet sheet{4};
};

TEST_F(PopupLeaving, APopupFadesAsAPictureThatTakesNoPressWhileTheNextWaitsForIt) {
  start();
  ASSERT_TRUE(tickUntil(showsPopup));
  // The first popup waits for none before it: its entrance is over in the ticks that a later one comes in over.
  watch("age pad comes in", PopupEntrance::kTicks - PopupExit::kTicks);
  tickFor(PopupExit::kTicks);
  enterAge("7");
  sheet.keep("age entered");
  tap("btn_ok");
  // The next popup is there, and answers, from the press on: only its picture waits for the last one's to fade.
  ASSERT_NE(element("prtask_sum"), nullptr);
  ASSERT_NE(leavingPopup(), nullptr);
  EXPECT_EQ(panelShown(), 0);
  sheet.keep("OK pressed");
  watch("handover", PopupExit::kTicks);
  EXPECT_EQ(leavingPopup(), nullptr);
  EXPECT_GT(panelShown(), 0);
  // The answers are not there yet as the panel drops; they pop up one after another once it has landed.
  EXPECT_EQ(answersShown(), std::make_pair(0.0, 0.0));
  watch("entrance", PopupEntrance::kFirstButtonDelay + PopupEntrance::kButtonTicks / 2);
  const auto [first, last] = answersShown();
  EXPECT_GT(first, last);
  watch("settled",
        PopupEntrance::kTicks - PopupExit::kTicks - PopupEntrance::kFirstButtonDelay - PopupEntrance::kButtonTicks / 2);
  EXPECT_EQ(panelShown(), 1);
  EXPECT_EQ(answersShown(), std::make_pair(1.0, 1.0));

  // A press during the handover reaches the new popup through the fading picture.
  ASSERT_TRUE(solveTask());
  ASSERT_NE(element("btn_agree"), nullptr);
  ASSERT_NE(leavingPopup(), nullptr);
  tickFor(PopupEntrance::kTicks);
  sheet.keep("agree settled");
  tap("btn_agree");
  // The forms close and the game goes on in the same press as before; the panel only sinks away over it.
  EXPECT_FALSE(showsPopup());
  EXPECT_EQ(element("btn_agree"), nullptr);
  ASSERT_NE(leavingPopup(), nullptr);
  sheet.keep("agreed");
  watch("closing", PopupExit::kTicks);
  EXPECT_EQ(leavingPopup(), nullptr);
  sheet.save("exit-consent");
}

TEST_F(PopupLeaving, APopupPressedAwayBeforeItShowsLeavesNoPictureOverTheOneBefore) {
  start();
  ASSERT_TRUE(tickUntil(showsPopup));
  tickFor(PopupEntrance::kTicks);
  enterAge("7");
  tap("btn_ok");
  const Ref<Node> agePicture(leavingPopup());
  ASSERT_TRUE(agePicture);
  // The sum is answered while its panel still waits, unseen, for the age panel's picture to fade.
  ASSERT_LT(panelShown(), 1);
  ASSERT_TRUE(solveTask());
  ASSERT_NE(element("btn_agree"), nullptr);
  EXPECT_TRUE(agePicture);
  EXPECT_EQ(leavingPopup(), agePicture.get());
}

TEST_F(PopupLeaving, TheFirstPopupsStandOnTheKitchenAndThePotComesInOnlyOnceTheyHaveGone) {
  start();
  ASSERT_TRUE(tickUntil(showsPopup));
  const Ref<Node> backdrop(madeFrom(stage(), "consent_backdrop"));
  ASSERT_TRUE(backdrop);
  EXPECT_TRUE(backdrop->visible());
  enterAge("30");
  tap("btn_ok");
  tickFor(PopupEntrance::kTicks);
  tap("btn_agree");
  // The loading screen is back under the backdrop at once; the backdrop hides its pot while the popup's words fade.
  ASSERT_TRUE(backdrop);
  for (int tick = 1; tick < ConsentBackdrop::kWait; ++tick) {
    runner().tick();
    EXPECT_EQ(backdrop->shownPose().alpha, 1) << tick;
  }
  tickFor(ConsentBackdrop::kFadeTicks);
  EXPECT_FALSE(backdrop);
  EXPECT_EQ(leavingPopup(), nullptr);
}

TEST_F(PopupLeaving, ThePrivacyRulesGoAtOnceAndComeBackWholeWhileTheirPictureFades) {
  start();
  ASSERT_TRUE(tickUntil(showsPopup));
  enterAge("30");
  tap("btn_ok");
  tickFor(PopupEntrance::kTicks);
  tap("txt_info.btn");
  PrivacyPolicy& rules = PrivacyPolicy::INS();
  ASSERT_TRUE(rules.onStage());
  watch("rules come in", PolicyEntrance::kTicks);
  tap(rules.child("btnClose"));
  // The screen itself is gone, and its picture on top of the stage is in no hit test.
  EXPECT_FALSE(rules.onStage());
  const Ref<Node> picture(stage().children().back().get());
  const Node* picked = stage().pick(Player::pointOn(*element("btn_agree")));
  EXPECT_TRUE(picked && element("btn_agree")->contains(*picked));
  sheet.keep("closed");
  watch("rules go", 2);
  // Shown again before the picture has faded: one screen, no picture behind it.
  tap("txt_info.btn");
  EXPECT_TRUE(rules.onStage());
  EXPECT_FALSE(picture);
  watch("rules again", PolicyEntrance::kTicks);
  tap(rules.child("btnClose"));
  const Ref<Node> again(stage().children().back().get());
  watch("rules go again", PopupExit::kShadeTicks - 1);
  EXPECT_FALSE(again);
  sheet.save("exit-privacy");

  // The game taken down while a picture still fades leaves nothing to touch.
  tap("txt_info.btn");
  tap(rules.child("btnClose"));
  stop();
}

}  // namespace
}  // namespace ladle
