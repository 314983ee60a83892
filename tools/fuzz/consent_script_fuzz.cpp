// Feeds the consent script interpreter whatever the fuzzer makes, as a script from the maker's server would come:
// it is parsed, its popup runs a few frames, and every element that shows is pressed. Nothing may crash or hang.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/application.h"
#include "display/runtime.h"
#include "display/turn.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/headless_runner.h"
#include "privacy/ctrl_eu.h"

namespace {

using namespace ladle;

constexpr int kFramesPerInput = 3;

/// One game, started once without a server, whose interpreter takes every input in turn.
struct Harness {
  Harness() { runner.tick(2); }

  void run(const std::string& script) {
    CtrlEU& ctrl = CtrlEU::INS();
    ctrl.setVal("int_agree", ConsentValue{});
    ctrl.curPopUp().setScale(1);
    // As a script arrives from the network: in a turn of its own.
    turn::run([&] { ctrl.parse(script); });
    for (int frame = 0; frame < kFramesPerInput; ++frame) {
      std::vector<Ref<Node>> shown;
      for (const auto& child : ctrl.curPopUp().children()) shown.emplace_back(child.get());
      for (const Ref<Node>& element : shown) {
        if (!element) continue;
        const Rect box = element->stageBounds();
        runner.press(box.x + box.width / 2, box.y + box.height / 2);
        runner.release(box.x + box.width / 2, box.y + box.height / 2);
      }
      runner.tick();
    }
    machine.log().lines.clear();
    machine.log().warnings.clear();
  }

  HeadlessPlatform machine;
  Application application{machine};
  HeadlessRunner runner{machine, application};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Harness harness;
  harness.run(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
