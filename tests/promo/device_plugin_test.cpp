/*
 * Checks the wrapper around the device component against a fake one that records what it is asked.
 * A test puts the fake into the machine's native services before it asks for
 * OrvaneExtension::service(), which opens it and hands over a status listener. Questions then go
 * down through call, and the test plays the device's news by calling the kept listener itself.
 */
#include <gmock/gmock.h>

#include <map>
#include <stdexcept>

#include "platform/native_services.h"
#include "promo/extension/orvane_extension.h"
#include "promo/extension/package_manager_event.h"
#include "support/on_display.h"

namespace ladle {
namespace {

/// The maker's component as a device might have it, answering each function as set.
struct FakePlugin final : DevicePlugin {
  // Context and listener are kept even when opens is false, so a refused attempt is counted too.
  bool open(std::string_view context, StatusListener listener) override {
    opened.emplace_back(context);
    status = std::move(listener);
    return opens;
  }
  // A function with no entry in answers gives nullopt, which lets a test see the wrapper's
  // fallback values.
  std::optional<std::string> call(std::string_view function, std::string_view argument) override {
    calls.push_back(std::string(function) + "(" + std::string(argument) + ")");
    const auto found = answers.find(std::string(function));
    if (found == answers.end()) return std::nullopt;
    return found->second;
  }
  void close() override { ++closed; }

  bool opens = true;
  std::map<std::string, std::string> answers;
  std::vector<std::string> opened;
  std::vector<std::string> calls;
  StatusListener status;
  int closed = 0;
};

TEST(DevicePluginWrapper, FailsToBeMadeWithoutTheComponentAndTriesAgainEachTime) {
  OnDisplay game;
  EXPECT_THROW(OrvaneExtension::service(), std::runtime_error);
  auto plugin = std::make_shared<FakePlugin>();
  plugin->opens = false;
  game.machine.native().devicePlugin = plugin;
  // Two rounds show that a refusal is not remembered: the second request opens the component
  // again, which leaves two entries in opened.
  for (int i = 0; i < 2; ++i) {
    try {
      OrvaneExtension::service();
      ADD_FAILURE() << "made without a context";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), OrvaneExtension::ERROR_CREATION);
    }
  }
  EXPECT_THAT(plugin->opened, testing::ElementsAre("com.orvane.Plugin", "com.orvane.Plugin"));
}

TEST(DevicePluginWrapper, AsksTheComponentAndPassesItsNewsOn) {
  OnDisplay game;
  auto plugin = std::make_shared<FakePlugin>();
  // Nothing is set for the native version or the implementation, so the wrapper must fall back to
  // "0" and "unknown".
  plugin->answers = {{"isSupported", "true"}, {"deviceUniqueId", "unique-7"}};
  game.machine.native().devicePlugin = plugin;
  OrvaneExtension& wrapper = OrvaneExtension::service();
  EXPECT_TRUE(OrvaneExtension::isSupported());
  EXPECT_EQ(wrapper.version(), "1.1.129");
  EXPECT_EQ(wrapper.nativeVersion(), "0");
  EXPECT_EQ(wrapper.implementation(), "unknown");
  EXPECT_EQ(wrapper.uniqueId(), "unique-7");
  EXPECT_EQ(plugin->calls.back(), "deviceUniqueId(vendor)");

  std::vector<std::string> heard;
  Hooks hooks;
  hooks.on(wrapper, PluginErrorEvent::ERROR,
           [&](Event& event) { heard.push_back("error " + dynamic_cast<PluginErrorEvent&>(event).text); });
  hooks.on(wrapper, PackageManagerEvent::PACKAGE_REMOVED, [&](Event& event) {
    heard.push_back("removed " + dynamic_cast<PackageManagerEvent&>(event).packageName.value_or("?"));
  });
  plugin->status("extension:error", "bad level");
  plugin->status("packagemanager:packageremoved", R"({"packageName": "com.halvorn.tea"})");
  // Text that cannot be parsed still raises the event, but without a package name, heard as "?".
  // The unknown code after it raises nothing heard here.
  plugin->status("packagemanager:packageremoved", "{not json");
  plugin->status("something:else", "x");
  EXPECT_THAT(heard, testing::ElementsAre("error bad level", "removed com.halvorn.tea", "removed ?"));

  // The fake still holds its listener after dispose, so a late call is possible and must reach no
  // hook.
  OrvaneExtension::dispose();
  EXPECT_EQ(plugin->closed, 1);
  plugin->status("extension:error", "after the end");
  EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
}  // namespace ladle
