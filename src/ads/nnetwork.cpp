/*
 * Opens a centred dialog about the network, which either of its buttons closes. The newest holder
 * is kept as a runtime service, so it outlives the call that opened it.
 */
#include "ads/nnetwork.h"

#include "display/runtime.h"
#include "platform/log.h"

namespace ladle {
namespace {

struct Newest {
  std::shared_ptr<NNetwork> holder;
};

}  // namespace

NNetworkDialog::NNetworkDialog(const Seed& seed) : Clip(seed) {
  platform().log().note("NNetworkDialog");
  for (const char* button : {"closeBtn", "okBtn"}) {
    hooks().on(child(button), events::kPress, [this] {
      platform().log().note("closeGui");
      remove();
    });
  }
}

NNetwork::NNetwork(Node& dsp) : dsp_(dsp), waiting_(createSymbol(NNetworkDialog::kSymbol)) {
  // Taken while waiting_ still owns the dialog; showDialog() later moves that ownership to the
  // stage.
  nnetworkMc_ = dynamic_cast<NNetworkDialog*>(waiting_.get());
}

NNetwork* NNetwork::INS() { return runtime().service<Newest>().holder.get(); }

void NNetwork::open(Node& dsp) {
  auto holder = std::make_shared<NNetwork>(dsp);
  runtime().service<Newest>().holder = holder;
  holder->showDialog();
}

void NNetwork::showDialog() {
  if (!waiting_ || !dsp_) return;
  // Centred by its bounds, wherever its origin lies.
  const Rect own = waiting_->bounds();
  const Point origin = waiting_->position();
  // On a stage 800 wide, a dialog 200 wide whose left edge lies 100 before its origin is placed at
  // 300 + 100 = 400, so it spans 300 to 500.
  waiting_->setPosition(
      {(kStageWidth - own.width) / 2 - (own.x - origin.x), (kStageHeight - own.height) / 2 - (own.y - origin.y)});
  dsp_->add(std::move(waiting_));
}

void NNetwork::closeDialog() {
  if (nnetworkMc_) nnetworkMc_->remove();
}

}  // namespace ladle
