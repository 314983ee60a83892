#include <gmock/gmock.h>

#include "display/library/library.h"
#include "display/library/markup.h"
#include "display/library/timeline.h"
#include "display/library/top_level_keys.h"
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

// An expression is parsed once and then worked out anew wherever it stands, with the values found there; a faulty one
// is told of every time.
TEST(Library, WorksOutAnExpressionAnewForEachPlaceThatUsesIt) {
  TestAssets assets{{{"t/a.yaml",
                      "a:\n  layers:\n    - {each: 3, zone: [$(i * 10 + 1), 0, 1, 1]}\n"
                      "b:\n  layers:\n    - {zone: 1, x: $(1 +)}\n"}}};
  OnDisplay display{assets.options()};
  const auto timeline = library().timeline("t/a", {});
  ASSERT_EQ(timeline->layers.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(timeline->layers[i].zone->area.x, i * 10 + 1);
  for (int round = 0; round < 2; ++round) EXPECT_THROW(library().timeline("t/b", {}), AssetError);
}

// The catalogue learns which symbols a file holds from its lines at the left edge alone; for every file of the game
// that must be what reading the whole file says, and a file it cannot tell about is read whole.
TEST(Library, FindsAFilesSymbolsWithoutReadingItWhole) {
  const OnDisplay game;
  const auto assets = platform().assetFolder();
  int scanned = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
    if (entry.path().extension() != ".yaml") continue;
    const auto keys = topLevelKeys(entry.path(), "f");
    if (!keys) continue;
    ++scanned;
    const auto whole = Markup::read(entry.path(), "f").map().keys;
    ASSERT_EQ(keys->size(), whole.size()) << entry.path();
    for (std::size_t i = 0; i < whole.size(); ++i) {
      EXPECT_EQ((*keys)[i].text, whole[i].text) << entry.path();
      EXPECT_EQ((*keys)[i].where.line, whole[i].where.line) << entry.path();
    }
  }
  EXPECT_GT(scanned, 100);

  const std::pair<const char*, bool> cases[] = {
      {"a:\n  frames: 2\n# a note\n\nb: {x: 1}\n", true},
      {"\"a\": 1\n", false},
      {"? a\n: 1\n", false},
      {"---\na: 1\n", false},
      {"a:b: 1\n", false},
  };
  for (const auto& [text, plain] : cases) {
    TestAssets files{{{"t/a.yaml", text}}};
    EXPECT_EQ(topLevelKeys(files.options().assetFolder / "t/a.yaml", "f").has_value(), plain) << text;
  }
}

}  // namespace
}  // namespace ladle
