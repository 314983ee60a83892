#pragma once

namespace ladle::icecream {

/// Updated once a frame by its owner.
class IUpdable {
 public:
  virtual ~IUpdable() = default;
  virtual void upd() = 0;
};

/// Hears the pointer's presses and releases from its owner.
class IClickable {
 public:
  virtual ~IClickable() = default;
  virtual void mDown() = 0;
  virtual void mUp() = 0;
};

/// Lets go of its listeners and leaves the display.
class IFreeable {
 public:
  virtual ~IFreeable() = default;
  virtual void free() = 0;
};

}  // namespace ladle::icecream
