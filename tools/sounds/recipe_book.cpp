/*
 * Gathers the recipes of all YAML files in a folder into one map, so a name must be unique across
 * files and not just within its own. The file named "ingredients" marks its recipes as
 * ingredients.
 */
#include "sounds/recipe_book.h"

namespace ladle::sounds {

RecipeBook readRecipes(const std::filesystem::path& folder) {
  RecipeBook book;
  for (const auto& item : std::filesystem::directory_iterator(folder)) {
    const std::filesystem::path& file = item.path();
    if (file.extension() != ".yaml") continue;
    try {
      for (const auto& entry : YAML::LoadFile(file)) {
        const auto name = entry.first.as<std::string>();
        const Recipe recipe{file, Fields(entry.second), file.stem() == "ingredients"};
        if (!book.emplace(name, recipe).second) throw std::runtime_error("a second recipe for " + name);
      }
    } catch (const std::exception& error) {
      // Adds the file's name to syntax errors and repeated names alike.
      throw std::runtime_error(file.string() + ": " + error.what());
    }
  }
  return book;
}

}  // namespace ladle::sounds
