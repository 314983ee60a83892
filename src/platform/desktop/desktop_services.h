/*
 * Supplies time, log lines and device requests from the C++ library and child processes. An exit
 * request is just a flag here, which the platform's loop reads between events.
 */
#pragma once

#include <chrono>
#include <iostream>

#include "platform/address.h"
#include "platform/clock.h"
#include "platform/desktop/child_process.h"
#include "platform/device.h"
#include "platform/log.h"

namespace ladle {

class SystemClock final : public Clock {
 public:
  // Counts from the clock's construction and is untouched by changes to the system's time, unlike
  // wallTime, which may jump either way.
  Millis now() const override { return inMillis(std::chrono::steady_clock::now() - start_); }
  Millis wallTime() const override { return inMillis(std::chrono::system_clock::now().time_since_epoch()); }

 private:
  // The division drops the remainder: 1,999,999 ns give 1 ms.
  static Millis inMillis(std::chrono::nanoseconds time) { return time / std::chrono::milliseconds(1); }

  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class ConsoleLog final : public Log {
 public:
  explicit ConsoleLog(bool verbose) : verbose_(verbose) {}

  void note(std::string_view line) override {
    // The verbose option silences notes alone; warnings and faults are printed regardless.
    if (verbose_) std::cerr << line << '\n';
  }
  void warn(std::string_view line) override { std::cerr << "warning: " << line << '\n'; }
  void fault(std::string_view line) override { std::cerr << "fault: " << line << '\n'; }

 private:
  bool verbose_;
};

class DesktopDevice final : public Device {
 public:
  explicit DesktopDevice(DeviceInfo info) : info_(std::move(info)) {}

  const DeviceInfo& info() const override { return info_; }
  bool openAddress(std::string_view address) override {
    if (!isOpenableAddress(address)) return false;
    // Openers that have ended are cleared out at the next opening, so the list does not grow with
    // the number of addresses.
    std::erase_if(openers_, [](ChildProcess& opener) { return opener.exitStatus().has_value(); });
    const auto opener = ChildProcess::start({"xdg-open", std::string(address)});
    if (opener) openers_.push_back(*opener);
    // True means that xdg-open was started, not that it found something to show the address.
    return opener.has_value();
  }
  void exit() override { exitRequested_ = true; }
  bool exitRequested() const { return exitRequested_; }

 private:
  DeviceInfo info_;
  std::vector<ChildProcess> openers_;
  bool exitRequested_ = false;
};

}  // namespace ladle
