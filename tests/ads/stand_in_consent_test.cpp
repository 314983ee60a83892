#include <memory>

#include "ads/stand_in_screens_on_stage.h"
#include "display/clip.h"
#include "platform/native/stand_in_ad_network.h"
#include "support/on_display.h"

namespace ladle {
namespace {

struct StandInConsent : testing::Test, OnDisplay {
  StandInAdNetwork network{std::make_shared<StandInScreensOnStage>(), [] { return true; }};
};

TEST_F(StandInConsent, TheFormIsRequiredUntilItsButtonIsPressed) {
  ConsentForm& form = network.consentForm();
  int answers = 0;
  // A null error adds 1, so a count of 2 means both calls answered without error before any tick
  // ran.
  form.requestUpdate(false, [&](const auto& error) { answers += error ? 0 : 1; });
  EXPECT_EQ(form.status(), ConsentStatus::Required);
  form.load([&](const auto& error) { answers += error ? 0 : 1; });
  EXPECT_EQ(answers, 2);

  int dismissed = 0;
  form.show([&] { ++dismissed; });
  Clip* shown = stage().find("standInConsent");
  ASSERT_NE(shown, nullptr);
  runner.tick();
  tap({640, 200});  // beside its button: nothing
  EXPECT_EQ(dismissed, 0);
  // The press takes the form off the stage, so the point is worked out first and kept for the
  // second tap, which must not dismiss again.
  const Point button = shown->child("okBtn").toStage({0, 0});
  tap(button);
  EXPECT_EQ(dismissed, 1);
  EXPECT_EQ(stage().find("standInConsent"), nullptr);
  EXPECT_EQ(form.status(), ConsentStatus::Obtained);
  tap(button);
  EXPECT_EQ(dismissed, 1);
}

}  // namespace
}  // namespace ladle
