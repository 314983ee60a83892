/*
 * Renders the named sounds, or every recipe that isn't an ingredient, and brings their Ogg files
 * in the sound folder up to date. Options go from the command line to `renderSounds`, which loads
 * the recipes and the instrument bank once and then takes each sound from rendering through
 * encoding to measuring. The first error ends the run with exit code 1, and files already written
 * by then stay.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "sounds/loudness.h"
#include "sounds/ogg_file.h"
#include "sounds/studio.h"

namespace ladle::sounds {
namespace {

struct Options {
  std::vector<std::string> names;
  std::string folder = LADLE_SOUNDS_FOLDER;
  std::string bank = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
};

void renderSounds(Options options) {
  const std::filesystem::path folder = options.folder;
  const RecipeBook book = readRecipes(folder / "recipes");
  if (options.names.empty()) {
    for (const auto& [name, recipe] : book) {
      // Ingredients are left out only here; one that is named on the command line is still
      // rendered to a file.
      if (!recipe.isIngredient) options.names.push_back(name);
    }
  }
  const Instruments instruments(options.bank);
  const Studio studio(book, instruments);
  for (const std::string& name : options.names) {
    const std::filesystem::path file = folder / (name + ".ogg");
    const bool written = updateOgg(file, studio.render(name));
    // Measured on the decoded file, so that the figures include what the encoding did to the
    // level.
    const Samples heard = readOgg(file);
    fmt::print("{:<18} {:6.2f} s  loudness {:5.1f} dB  peak {:5.1f} dB{}\n", name, toSeconds(heard.size()),
               loudness(heard), peak(heard), written ? "  written" : "");
  }
}

}  // namespace
}  // namespace ladle::sounds

int main(int argc, char** argv) {
  ladle::sounds::Options options;
  CLI::App app("Renders the game's sounds from their recipes.");
  app.add_option("names", options.names, "The sounds to render; all of them when none is named");
  app.add_option("--folder", options.folder, "Where the sounds go; their recipes are in its recipes/ folder");
  app.add_option("--bank", options.bank, "A General MIDI SoundFont")->capture_default_str();
  CLI11_PARSE(app, argc, argv);
  try {
    ladle::sounds::renderSounds(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "render-sounds: {}\n", error.what());
    return 1;
  }
}
