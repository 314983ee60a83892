#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "display/runtime.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/headless_runner.h"

namespace ladle {

/// A program on a headless platform. Any fault that it logs fails the test.
template <class ProgramType>
class Headless {
 public:
  explicit Headless(HeadlessOptions options = {}) : machine(std::move(options)) {}
  ~Headless() {
    for (const auto& fault : machine.log().faults) ADD_FAILURE() << fault;
  }

  void tap(Point point) {
    runner.press(point.x, point.y);
    runner.release(point.x, point.y);
  }

  HeadlessPlatform machine;
  ProgramType program{machine};
  HeadlessRunner runner{machine, program};
};

/// An empty stage with the game's assets and no class bound.
using OnDisplay = Headless<Runtime>;

/// An asset folder of a test's own, from file names and their texts.
class TestAssets {
 public:
  explicit TestAssets(const std::map<std::string, std::string>& files);

  HeadlessOptions options() const;

 private:
  TemporaryFolder folder_;
};

}  // namespace ladle
