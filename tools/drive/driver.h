#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/headless/headless_runner.h"

namespace ladle {

/// Carries out the commands of `drive` on the running game.
class Driver {
 public:
  explicit Driver(HeadlessRunner& runner) : runner_(runner) {}

  /// One line of JSON for one line of input.
  std::string answer(const std::string& line);

 private:
  class Arguments;

  nlohmann::json carryOut(const std::string& command, Arguments& arguments);
  void act(const std::string& command, Arguments& arguments);
  nlohmann::json takeEvents();

  HeadlessRunner& runner_;
};

}  // namespace ladle
