/*
 * Gives popup elements their press handling and the script properties they share, passing other
 * names on to the display properties. `clicked_` is set before the `onPress` commands run, so
 * those commands can already read it.
 */
#include "privacy/widgets/qel_ef.h"

#include "privacy/ctrl_eu.h"

namespace ladle {

QelEf::QelEf(const Seed& seed) : Clip(seed) {
  stop();
  pressing_.on(*this, events::kPress, [this] {
    clicked_ = true;
    if (!onPress_.empty()) run(onPress_);
  });
}

bool QelEf::write(std::string_view name, const ConsentValue& value) {
  if (name == "clicked") {
    clicked_ = truthOf(value);
  } else if (name == "onStart") {
    // Carried out at once and not stored, unlike `onPress` and `onEf`, which are kept as text.
    CtrlEU::INS().parseCmdList(textOf(value));
  } else if (name == "onPress") {
    onPress_ = textOf(value);
  } else if (name == "onEf") {
    onEf_ = textOf(value);
  } else {
    return ScriptObject::write(name, value);
  }
  return true;
}

std::optional<ConsentValue> QelEf::read(std::string_view name) {
  if (name == "clicked") return clicked_;
  if (name == "onEf") return onEf_;
  return ScriptObject::read(name);
}

void QelEf::dispose() {
  pressing_.clear();
  widget_.clear();
}

void QelEf::run(const std::string& commands) { CtrlEU::INS().runEvent(commands); }

}  // namespace ladle
