#pragma once

#include <utility>

#include "display/node.h"

namespace ladle {

/// An object of the display that outlives its places: it is owned here while it stands nowhere, and by its parent
/// while it stands somewhere.
template <class T>
class Parked {
 public:
  Parked() = default;
  explicit Parked(Owned<T> made) : ref_(*made), owned_(std::move(made)) {}

  T* get() const { return ref_.get(); }
  T* operator->() const { return ref_.get(); }

  /// On top of a parent, taken from wherever it stood.
  T& placeIn(Node& parent) {
    if (owned_) {
      parent.add(std::move(owned_));
    } else if (ref_) {
      parent.add(ref_->detach());
    }
    return *ref_;
  }
  /// Off the display, and owned here again.
  void takeOff() {
    if (owned_ || !ref_) return;
    if (auto node = ref_->detach()) owned_ = Owned<T>(static_cast<T*>(node.release()));
  }

 private:
  Ref<T> ref_;
  Owned<T> owned_;
};

}  // namespace ladle
