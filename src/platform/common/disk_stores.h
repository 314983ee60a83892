#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "platform/clock.h"
#include "platform/common/write_behind.h"
#include "platform/log.h"
#include "platform/stores.h"

namespace ladle {

/// Each store is one JSON object in a file of its own, written behind the game. What has changed is written at the
/// latest on destruction.
class DiskStores final : public Stores {
 public:
  DiskStores(std::filesystem::path folder, const Clock& clock, Log& log);
  ~DiskStores() override;

  Store& open(std::string_view name) override;

  /// Called every frame; hands changed stores to the disk twice a second, and hears how earlier writes went.
  void pump();
  /// Writes every changed store and waits for the disk.
  void flushAll();

 private:
  class File;

  /// Tells each store how its writes went.
  void hearOutcomes();

  std::filesystem::path folder_;
  const Clock& clock_;
  Log& log_;
  Millis nextWrite_ = 0;
  std::map<std::string, std::unique_ptr<File>, std::less<>> stores_;
  /// Last, so that it has written all before the stores go.
  WriteBehind writer_;
};

}  // namespace ladle
