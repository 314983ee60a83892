#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/stores.h"

namespace ladle {

/// Each store is one JSON object in a file of its own. What has changed is written at the latest on destruction.
class DiskStores final : public Stores {
 public:
  DiskStores(std::filesystem::path folder, const Clock& clock, Log& log);
  ~DiskStores() override;

  Store& open(std::string_view name) override;

  /// Called every frame; writes changed stores twice a second.
  void pump();
  void flushAll();

 private:
  class File;

  std::filesystem::path folder_;
  const Clock& clock_;
  Log& log_;
  Millis nextWrite_ = 0;
  std::map<std::string, std::unique_ptr<File>, std::less<>> stores_;
};

}  // namespace ladle
