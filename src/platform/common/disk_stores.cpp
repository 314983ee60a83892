/*
 * Keeps named JSON objects in memory and mirrors them to files through one shared background
 * writer. A change marks its store; pump or a flush hands marked stores to the writer, and the
 * outcomes later return to the store whose path matches. A failed write marks the store again,
 * which is what makes the next round retry it.
 */
#include "platform/common/disk_stores.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/address.h"
#include "platform/common/disk.h"

namespace ladle {
namespace fs = std::filesystem;
using nlohmann::json;

constexpr Millis kWriteInterval = 500;

class DiskStores::File final : public Store {
 public:
  File(DiskStores& owner, fs::path path) : owner_(owner), path_(std::move(path)) {
    std::error_code ignored;
    if (!fs::exists(path_, ignored)) return;
    // With exceptions off, bad JSON gives a discarded value, which is no object. An unreadable
    // file, an empty one and a valid array thus all take the damaged path below.
    json stored = json::parse(readFile(path_).value_or(""), nullptr, false);
    if (stored.is_object()) {
      values_ = std::move(stored);
      return;
    }
    const fs::path aside = freePath(path_.parent_path(), path_.filename().concat(".damaged"));
    fs::rename(path_, aside, ignored);
    owner_.log_.warn(fmt::format("[Stores] {} is damaged and starts empty; see {}", path_.string(), aside.string()));
  }

  const fs::path& path() const { return path_; }

  const json& get(std::string_view key) const override {
    // An absent key reads as null, so setting null on one stores nothing and causes no write.
    static const json kAbsent;
    const auto found = values_.find(key);
    return found == values_.end() ? kAbsent : *found;
  }

  void set(std::string_view key, const json& value) override {
    if (get(key) == value) return;
    values_[std::string(key)] = value;
    changed_ = true;
  }

  void erase(std::string_view key) override { changed_ |= values_.erase(std::string(key)) > 0; }

  void save() override {
    // The mark is cleared at the handover, not once the bytes are on disk; `written` restores it
    // on failure.
    if (!std::exchange(changed_, false)) return;
    owner_.writer_.write(path_, values_.dump(1, ' ', false, json::error_handler_t::replace) + '\n');
  }

  bool flush() override {
    save();
    // The writer is shared, so this waits for other stores' pending writes too. Only afterwards
    // does `failing_` tell how this store's own write went.
    owner_.writer_.settle();
    owner_.hearOutcomes();
    return !failing_;
  }

  void written(const std::error_code& error) {
    // A full disk is tried again and again, but logged once.
    if (error && !failing_) {
      owner_.log_.warn(fmt::format("[Stores] cannot write {}: {}", path_.string(), error.message()));
    }
    failing_ = static_cast<bool>(error);
    // Adds to the mark instead of replacing it: a success must not hide a change made since the
    // handover.
    changed_ |= failing_;
  }

 private:
  DiskStores& owner_;
  fs::path path_;
  json values_ = json::object();
  bool changed_ = false;
  bool failing_ = false;
};

DiskStores::DiskStores(fs::path folder, const Clock& clock, Log& log)
    : folder_(std::move(folder)), clock_(clock), log_(log) {}

DiskStores::~DiskStores() { flushAll(); }

// The file is read on the first call for a name. Stores are not removed before destruction, so the
// reference stays valid until then.
Store& DiskStores::open(std::string_view name) {
  auto& store = stores_[std::string(name)];
  if (!store) store = std::make_unique<File>(*this, folder_ / (percentEncode(name) + ".json"));
  return *store;
}

void DiskStores::pump() {
  if (clock_.now() < nextWrite_) return;
  nextWrite_ = clock_.now() + kWriteInterval;
  // Outcomes come before the saves, so a store whose write failed is handed over again in this
  // same round.
  hearOutcomes();
  for (const auto& [name, store] : stores_) store->save();
}

void DiskStores::flushAll() {
  for (const auto& [name, store] : stores_) store->save();
  writer_.settle();
  hearOutcomes();
}

void DiskStores::hearOutcomes() {
  for (const auto& [file, error] : writer_.takeOutcomes()) {
    const auto writer = std::ranges::find_if(stores_, [&](const auto& store) { return store.second->path() == file; });
    if (writer != stores_.end()) writer->second->written(error);
  }
}

}  // namespace ladle
