#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

namespace ladle {

/// A stretch of time during which something may be called. It ends at the latest with its owner's.
class Lifetime {
  struct State {
    std::shared_ptr<const State> owner;
    bool ended = false;
  };

 public:
  /// Tells, also long afterwards, whether a lifetime still runs.
  class Watch {
   public:
    Watch() = default;
    bool alive() const {
      for (const State* state = state_.get(); state; state = state->owner.get()) {
        if (state->ended) return false;
      }
      return state_ != nullptr;
    }
    bool operator==(const Watch&) const = default;

   private:
    friend class Lifetime;
    explicit Watch(std::shared_ptr<const State> state) : state_(std::move(state)) {}
    std::shared_ptr<const State> state_;
  };

  Lifetime() : state_(std::make_shared<State>()) {}
  explicit Lifetime(const Watch& owner) : state_(std::make_shared<State>(State{owner.state_})) {}
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  ~Lifetime() { end(); }

  Watch watch() const { return Watch(state_); }
  bool ended() const { return state_->ended; }
  void end() { state_->ended = true; }
  /// Ends this stretch and begins another under the same owner.
  void restart() {
    end();
    state_ = std::make_shared<State>(State{state_->owner});
  }

 private:
  std::shared_ptr<State> state_;
};

/// A reference to an object of the display that is safe to keep: it reads as empty once the object has gone.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object) : object_(object), watch_(object ? object->watch() : Lifetime::Watch()) {}
  Ref(T& object) : Ref(&object) {}

  T* get() const { return watch_.alive() ? object_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!watch_.alive()) throw std::logic_error("an object was used after it had gone");
    return *object_;
  }

 private:
  T* object_ = nullptr;
  Lifetime::Watch watch_;
};

}  // namespace ladle
