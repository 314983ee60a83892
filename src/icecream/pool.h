#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

namespace ladle::icecream {

/// Spare objects of one class, kept for reuse so that a trail of many points does not allocate each frame.
template <class T>
class Pool {
 public:
  std::unique_ptr<T> fromPool() {
    if (spares_.empty()) return std::make_unique<T>();
    auto spare = std::move(spares_.back());
    spares_.pop_back();
    return spare;
  }
  /// Keeps only objects of exactly this class, not of one derived from it.
  void toPool(std::unique_ptr<T> object) {
    if (object && typeid(*object) == typeid(T)) spares_.push_back(std::move(object));
  }
  void free() { spares_.clear(); }
  std::size_t spares() const { return spares_.size(); }

 private:
  std::vector<std::unique_ptr<T>> spares_;
};

}  // namespace ladle::icecream
