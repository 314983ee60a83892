#include "privacy/boot_up.h"

#include "display/clip.h"
#include "display/runtime.h"

namespace ladle {

BootUp& BootUp::init(Document& document) {
  auto& made = runtime().service<Ref<BootUp>>();
  if (!made) made = document.clip().make<BootUp>(document);
  return *made;
}

BootUp& BootUp::instance() {
  const auto& made = runtime().service<Ref<BootUp>>();
  if (!made) throw std::logic_error("Call init method first");
  return *made;
}

BootUp::BootUp(Document& document) : document_(document) {
  starting_.onTick([this] { start(); });
}

void BootUp::start() {
  starting_.clear();
  if (Clip* bar = document_.bar_content()) bar->gotoAndStop(1);
  dispatchEvent(CONSENT_ACQUIRE);
  isInit_ = true;
}

}  // namespace ladle
