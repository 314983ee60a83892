/*
 * Looks up the player's choices by name and gives access to the one set that the runtime holds.
 */
#include "shell/choices.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "display/runtime.h"

namespace ladle {

int Choices::named(std::string_view name) const {
  // The table lists the members by hand, so a new choice must be added here too, or its name
  // throws.
  const std::pair<std::string_view, int> all[] = {
      {"typeID", typeID}, {"pastaID", pastaID}, {"mainID", mainID},     {"dieID", dieID},
      {"beiID", beiID},   {"tongID", tongID},   {"playerID", playerID}, {"pingID", pingID},
  };
  for (const auto& [key, value] : all) {
    if (key == name) return value;
  }
  throw std::invalid_argument("there is no choice named " + std::string(name));
}

Choices& choices() { return runtime().service<Choices>(); }

}  // namespace ladle
