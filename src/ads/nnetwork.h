#pragma once

#include <memory>

#include "display/clip.h"

namespace ladle {

/// The no-connection dialog: a picture of the missing network with an OK and a close button, both of which close it.
class NNetworkDialog : public Clip {
 public:
  static constexpr const char* kSymbol = "ads/NNetworkDialogMc";

  explicit NNetworkDialog(const Seed& seed);
};

/// Holds one dialog from the request until it closes. Each request makes a new holder; a dialog shown while another
/// is open stacks on it.
class NNetwork {
 public:
  explicit NNetwork(Node& dsp);

  /// The holder made last, or null.
  static NNetwork* INS();
  /// What every caller does: a new holder on the container, shown at once.
  static void open(Node& dsp);

  /// Centres the dialog on the stage and puts it on top of the container.
  void showDialog();
  void closeDialog();
  NNetworkDialog* dialog() const { return nnetworkMc_.get(); }

 private:
  Ref<Node> dsp_;
  Owned<Clip> waiting_;  ///< until it is shown
  Ref<NNetworkDialog> nnetworkMc_;
};

}  // namespace ladle
