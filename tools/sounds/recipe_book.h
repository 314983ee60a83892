#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "sounds/fields.h"

namespace ladle::sounds {

struct Recipe {
  std::filesystem::path file;
  Fields fields;
  bool isIngredient = false;  ///< Only used by other recipes; it gets no sound file of its own.

  bool loops() const { return fields.has("loop") || isMusic(); }
  bool isMusic() const { return fields.has("bars"); }
};

/// Recipes by the name of their sound.
using RecipeBook = std::map<std::string, Recipe>;

/// Reads every .yaml file of a folder. Throws on a syntax error and on a name that is given twice.
RecipeBook readRecipes(const std::filesystem::path& folder);

}  // namespace ladle::sounds
