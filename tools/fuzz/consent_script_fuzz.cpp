// Feeds the consent script interpreter whatever the fuzzer makes, as a script from the maker's server would come:
// it is parsed, its popup runs a few frames, and every element that shows is pressed. Nothing may crash, hang or log
// a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/application.h"
#include "display/runtime.h"
#include "display/turn.h"
#include "fuzz_machine.h"
#include "privacy/ctrl_eu.h"

namespace {

using namespace ladle;

constexpr int kFramesPerInput = 3;

/// One game, started once without a server, whose interpreter takes every input in turn.
struct Harness : FuzzMachine<Application> {
  Harness() { runner.tick(2); }

  void run(std::span<const std::uint8_t> input) {
    const std::string script = asText(input);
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
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return feed<Harness>(data, size); }
