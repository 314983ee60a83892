#include <gmock/gmock.h>

#include "display/library/library.h"
#include "display/library/markup.h"
#include "support/on_display.h"

namespace ladle {
namespace {

TEST(Library, LoadsEverySymbolOfTheGame) {
  OnDisplay game;
  const auto symbols = library().symbols("", true);
  EXPECT_GT(symbols.size(), 300u);
  for (const auto& symbol : symbols) EXPECT_NO_THROW(library().check(symbol)) << symbol;
}

TEST(Library, NamesTheFileAndLineOfAFault) {
  const std::pair<const char*, const char*> cases[] = {
      {"a:\n  layers:\n    - {use: nosuch}\n", "t/a.yaml:3"},
      {"a:\n  frames: 5\n  layers:\n    - {zone: 1, keys: {9: {x: 1}}}\n", "t/a.yaml:4"},
      {"a:\n  frames: 5\n  labels: {b1: 8}\n", "t/a.yaml:3"},
      {"a:\n  layers:\n    - {zone: 1, colour: red}\n", "t/a.yaml:3"},
      {"a:\n  layers:\n    - {use: pic#nopart}\n", "t/a.yaml:3"},
      {"a:\n  layers:\n    - {zone: 1, x: $(1 +)}\n", "t/a.yaml:3"},
      {"a:\n  layers: [\n", "t/a.yaml"},
  };
  for (const auto& [text, where] : cases) {
    TestAssets assets{{{"t/a.yaml", text}, {"t/pic.svg", "<svg xmlns='http://www.w3.org/2000/svg'/>"}}};
    OnDisplay display{assets.options()};
    try {
      library().check("t/a");
      ADD_FAILURE() << "no fault found in\n" << text;
    } catch (const AssetError& fault) {
      EXPECT_THAT(fault.what(), testing::HasSubstr(where)) << text;
    }
  }
}

}  // namespace
}  // namespace ladle
