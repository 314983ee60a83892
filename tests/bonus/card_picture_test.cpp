#include <gtest/gtest.h>

#include <map>
#include <string>

#include "bonus/kit/card_picture.h"
#include "display/library/library.h"
#include "support/on_display.h"

namespace ladle {
namespace {

/// A card whose picture space is an oval 200 x 100 about (10, 20), and things of very different shapes to show on it.
const std::map<std::string, std::string> kFiles{{"cards.yaml", R"(
card:
  params: {picture: straw}
  layers:
    - {oval: [200, 100], at: [10, 20], name: space, hidden: true}
    - {use: $picture, name: shown}
straw: {layers: [{zone: [100, -50, 10, 400]}]}
spatula: {layers: [{zone: [0, 0, 400, 12]}]}
pot: {layers: [{zone: [-300, -300, 600, 600]}]}
crumb: {layers: [{zone: [0, 0, 4, 3]}]}
)"}};

struct Shown {
  const char* picture;
  double width;  ///< as drawn on the card, to a unit
  double height;
};

TEST(CardPicture, DrawsEachThingAsLargeAsTheSpaceHoldsItAndCentredThere) {
  const TestAssets assets{kFiles};
  OnDisplay display{assets.options()};
  library().bind<CardPicture>("card");
  for (const Shown& expected :
       {Shown{"straw", 2.5, 100}, Shown{"spatula", 200, 6}, Shown{"pot", 89.4, 89.4}, Shown{"crumb", 110.9, 83.2}}) {
    SCOPED_TRACE(expected.picture);
    Clip& card = stage().add(createSymbol(Seed("card", {{"picture", expected.picture}})));
    const Rect shown = card.child("shown").bounds();
    EXPECT_NEAR(shown.width, expected.width, 1) << "a thin thing reaches across the space along its length";
    EXPECT_NEAR(shown.height, expected.height, 1);
    EXPECT_NEAR(shown.centre().x, 10, 0.5);
    EXPECT_NEAR(shown.centre().y, 20, 0.5);
    card.remove();
  }
}

}  // namespace
}  // namespace ladle
