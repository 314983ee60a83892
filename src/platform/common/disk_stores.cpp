#include "platform/common/disk_stores.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/address.h"
#include "platform/common/disk.h"

namespace ladle {
namespace fs = std::filesystem;
using nlohmann::json;

constexpr Millis kWriteInterval = 500;

class DiskStores::File final : public Store {
 public:
  File(fs::path path, Log& log) : path_(std::move(path)), log_(log) {
    std::error_code ignored;
    if (!fs::exists(path_, ignored)) return;
    json stored = json::parse(readFile(path_).value_or(""), nullptr, false);
    if (stored.is_object()) {
      values_ = std::move(stored);
      return;
    }
    const fs::path aside = freePath(path_.parent_path(), path_.filename().concat(".damaged"));
    fs::rename(path_, aside, ignored);
    log_.warn(fmt::format("[Stores] {} is damaged and starts empty; see {}", path_.string(), aside.string()));
  }

  const json& get(std::string_view key) const override {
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

  bool flush() override {
    if (!changed_) return true;
    const auto error = writeFileAtomically(path_, values_.dump(1, ' ', false, json::error_handler_t::replace) + '\n');
    // A full disk is tried again and again, but logged once.
    if (error && !failing_) log_.warn(fmt::format("[Stores] cannot write {}: {}", path_.string(), error.message()));
    changed_ = failing_ = static_cast<bool>(error);
    return !error;
  }

 private:
  fs::path path_;
  Log& log_;
  json values_ = json::object();
  bool changed_ = false;
  bool failing_ = false;
};

DiskStores::DiskStores(fs::path folder, const Clock& clock, Log& log)
    : folder_(std::move(folder)), clock_(clock), log_(log) {}

DiskStores::~DiskStores() { flushAll(); }

Store& DiskStores::open(std::string_view name) {
  auto& store = stores_[std::string(name)];
  if (!store) store = std::make_unique<File>(folder_ / (percentEncode(name) + ".json"), log_);
  return *store;
}

void DiskStores::pump() {
  if (clock_.now() < nextWrite_) return;
  nextWrite_ = clock_.now() + kWriteInterval;
  flushAll();
}

void DiskStores::flushAll() {
  for (const auto& [name, store] : stores_) store->flush();
}

}  // namespace ladle
