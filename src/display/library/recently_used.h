#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>

namespace ladle {

/// A cache of bounded weight that forgets what was not asked for longest.
template <class Key, class Value>
class RecentlyUsed {
 public:
  explicit RecentlyUsed(std::size_t capacity) : capacity_(capacity) {}

  void setCapacity(std::size_t capacity) { capacity_ = capacity; }

  Value* find(const Key& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->value;
  }

  /// Finds without making the entry the newest, so that several threads may look at once while none changes it.
  const Value* peek(const Key& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &found->second->value;
  }

  /// Forgets the oldest entries until this much more fits.
  void makeRoom(std::size_t weight) {
    for (; weight_ + weight > capacity_ && !entries_.empty(); entries_.pop_back()) {
      weight_ -= entries_.back().weight;
      index_.erase(entries_.back().key);
    }
  }

  /// The key must be new. The newest entry is always kept, however heavy.
  Value& put(const Key& key, Value value, std::size_t weight = 1) {
    makeRoom(weight);
    weight_ += weight;
    entries_.push_front({key, std::move(value), weight});
    index_[key] = entries_.begin();
    return entries_.front().value;
  }

 private:
  struct Entry {
    Key key;
    Value value;
    std::size_t weight;
  };

  std::list<Entry> entries_;
  std::unordered_map<Key, typename std::list<Entry>::iterator> index_;
  std::size_t capacity_;
  std::size_t weight_ = 0;
};

}  // namespace ladle
