#pragma once

#include <string>

#include "display/clip.h"
#include "privacy/script_object.h"

namespace ladle {

/// The base of every element of a consent popup, and itself the invisible control (`ctrl_`). A press on it, or on
/// any child after the child's own handling, sets `clicked` and runs its `onPress`.
class QelEf : public Clip, public ScriptObject {
 public:
  explicit QelEf(const Seed& seed = "privacy/QelEf");

  bool clicked() const { return clicked_; }
  const std::string& onEf() const { return onEf_; }

  Node& node() override { return *this; }
  bool write(std::string_view name, const ConsentValue& value) override;
  std::optional<ConsentValue> read(std::string_view name) override;

  /// Lets go of listeners and pictures before the popup goes.
  virtual void dispose();

 protected:
  /// A command list of the script, run as its own event.
  static void run(const std::string& commands);
  /// Listens for presses on a child that is part of the widget's own look.
  Hooks& widgetHooks() { return widget_; }

 private:
  Hooks pressing_{watch()};
  Hooks widget_{watch()};
  std::string onPress_;
  std::string onEf_;
  bool clicked_ = false;
};

}  // namespace ladle
