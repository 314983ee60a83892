/*
 * Measures the rendered sound files against the recipes they are made from. Files and recipes must
 * match one to one, ingredients aside, and each sound is decoded and checked for level, peak and
 * quiet ends, with further checks of length and seam for loops and of length for music.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "sounds/loudness.h"
#include "sounds/ogg_file.h"
#include "sounds/recipe_book.h"

namespace ladle::sounds {
namespace {

const std::filesystem::path kFolder = LADLE_SOUNDS_FOLDER;

// Decibels below full scale.
constexpr double kQuietest = -27;
constexpr double kLoudestEffect = -16;
constexpr double kLoudestMusic = -22;
constexpr double kHighestPeak = -1;

constexpr double kStill = 0.02;        // of full scale: a step from or to silence that makes no click
constexpr double kShortestMusic = 30;  // seconds

/// A loop that is a little too long stumbles, and one that jumps at its seam clicks.
void expectSeamless(const Samples& sound, Recipe recipe) {
  // Music gets its length from its beats: 16 bars of 4 beats at tempo 120 would have to last 32
  // seconds. Other loops state their seconds outright.
  Fields& fields = recipe.fields;
  const double seconds = recipe.isMusic() ? fields.number("bars") * fields.number("beats") * 60 / fields.number("tempo")
                                          : fields.number("loop");
  EXPECT_EQ(sound.size(), toSamples(seconds));
  EXPECT_LT(std::abs(sound.front() - sound.back()), kStill);
}

TEST(SoundFiles, EveryRecipeIsRenderedAtAnEvenLevelWithoutClipsOrClicks) {
  // Begins with the name of every rendered file; each recipe strikes out its own, so what is left
  // at the end has no recipe.
  std::set<std::string> unclaimed;
  for (const auto& item : std::filesystem::directory_iterator(kFolder)) {
    if (item.path().extension() == ".ogg") unclaimed.insert(item.path().stem());
  }
  ASSERT_FALSE(unclaimed.empty());

  for (const auto& [name, recipe] : readRecipes(kFolder / "recipes")) {
    // An ingredient is skipped before it can claim a file, so a rendered file under its name would
    // be reported as left over.
    if (recipe.isIngredient) continue;
    SCOPED_TRACE(name);
    ASSERT_TRUE(unclaimed.erase(name)) << "not rendered; see docs/sounds.md";
    const Samples sound = readOgg(kFolder / (name + ".ogg"));
    // Has to stop the test here, since front() and back() below are undefined on an empty sound.
    ASSERT_FALSE(sound.empty());

    const double level = loudness(sound);
    EXPECT_GT(level, kQuietest);
    EXPECT_LT(level, recipe.isMusic() ? kLoudestMusic : kLoudestEffect);
    EXPECT_LT(peak(sound), kHighestPeak);
    EXPECT_LT(std::max(std::abs(sound.front()), std::abs(sound.back())), kStill);
    if (recipe.loops()) expectSeamless(sound, recipe);
    if (recipe.isMusic()) {
      EXPECT_GE(toSeconds(sound.size()), kShortestMusic);
    }
  }
  EXPECT_EQ(unclaimed, std::set<std::string>{}) << "files without a recipe";
}

}  // namespace
}  // namespace ladle::sounds
