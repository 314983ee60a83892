#include <gmock/gmock.h>

#include <filesystem>

#include "platform/common/disk.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/stores.h"
#include "promo/orvane.h"
#include "promo/storage_installed_games.h"
#include "promo_game.h"

namespace ladle {
namespace {

const std::string kList = std::string(StorageInstalledGames::DIRECTORY) + "/installedGames.str";

/// The shared list as the maker's other games left it, before this game starts.
struct InstalledGames : testing::Test, PromoGame {
  const std::string key = Settings().gameKey;

  /// Starts once without the network, so that the folders exist, and then leaves files behind for the real start.
  void leave(Folder folder, const std::string& list) {
    if (!machine_) {
      startAs(Who::Adult, false);
      machine_ = true;
    }
    ASSERT_TRUE(machine().files().writeString(folder, kList, list));
  }
  std::string stored(Folder folder) { return machine().files().readString(folder, kList).value_or("<none>"); }
  std::string sent() { return callsTo("getAuth/index").back().fields.at("installed_games"); }

  bool machine_ = false;
};

TEST_F(InstalledGames, MergeWhatTheOtherGamesStoredAndWriteItEverywhere) {
  leave(Folder::Storage, "aaa111,bbb222,ccc333");
  leave(Folder::Documents, "ab,ddd444,bbb222");
  startAs(Who::Adult);
  ASSERT_TRUE(tickUntilAuthenticated());
  const std::string merged = "ccc333,bbb222,aaa111,ddd444," + key;
  EXPECT_EQ(sent(), merged) << "later keys first, short pieces and repeats left out, this game's own last";
  for (const Folder folder : {Folder::Storage, Folder::Documents, Folder::User}) EXPECT_EQ(stored(folder), merged);
  EXPECT_EQ(machine().stores().open(StorageInstalledGames::DIRECTORY).text("list"), merged);
}

TEST_F(InstalledGames, AListThatCouldNotBeReadIsNeverReplaced) {
  // An EU player who allows a profile to be made but not adverts to be chosen by it: writing, but no reading.
  leave(Folder::Documents, "aaa111,bbb222");
  adverts->form.leaves = {{"IABTCF_PublisherConsent", "1"}, {"IABTCF_PublisherLegitimateInterests", "0010000"}};
  startAs(Who::EuWithoutConsent, true, "int_fundingchoice=1;");
  ASSERT_TRUE(tickUntilAuthenticated());
  const StorageInstalledGames* storage = Orvane::storageInstalledGames();
  ASSERT_NE(storage, nullptr);
  EXPECT_TRUE(storage->enabledWrite());
  EXPECT_FALSE(storage->enabledRead());
  EXPECT_EQ(sent(), "null");
  EXPECT_EQ(stored(Folder::Documents), "aaa111,bbb222");
  EXPECT_EQ(stored(Folder::Storage), "<none>");
}

TEST_F(InstalledGames, TheScanFindsTheMakersGamesBesideThisOneAndNothingElse) {
  // A folder of this run's own: tests of other builds may scan at the same moment.
  const TemporaryFolder data;
  const std::filesystem::path apps = data.path() / "Android" / "data";
  for (const char* folder : {"com.ladle.game/files", "com.halvorn.tea", "com.halvorn.evil"}) {
    std::filesystem::create_directories(apps / folder);
  }
  options.externalFolder = (apps / "com.ladle.game" / "files").string();
  // "../data/com.halvorn.evil" names the same folder as "com.halvorn.evil" by another way, and is no id.
  const std::string lists =
      "str_app_ids=str_com.ladle.game,com.halvorn.tea,com.halvorn.away,../data/com.halvorn.evil; "
      "str_keys=str_" +
      key + ",teakey,awaykey,evilkey;";
  startAs(Who::Adult, true, lists);
  ASSERT_TRUE(tickUntilAuthenticated());
  EXPECT_EQ(sent(), key + ",teakey");

  startAs(Who::Adult, true, "str_app_ids=str_com.halvorn.tea; str_keys=str_teakey2;");
  ASSERT_TRUE(tickUntilAuthenticated());
  EXPECT_EQ(sent(), "teakey," + key) << "without this game's own id nothing is added";
}

TEST_F(InstalledGames, AnAppleDeviceKeepsTheListInTheAppGroupAlone) {
  auto group = std::make_shared<SettableAppGroup>();
  group->values["installedGames"] = "aaa111";
  startAs(Who::Adult);
  machine().device().description.manufacturer = "iOS";
  machine().device().description.runtimeVersion = "IOS 17";
  machine().native().appGroup = group;
  ASSERT_TRUE(tickUntilAuthenticated());
  EXPECT_EQ(sent(), "aaa111," + key);
  EXPECT_EQ(group->values["installedGames"], "aaa111," + key);
  for (const Folder folder : {Folder::Storage, Folder::Documents, Folder::User}) EXPECT_EQ(stored(folder), "<none>");
  EXPECT_FALSE(machine().stores().open(StorageInstalledGames::DIRECTORY).has("list"));
}

}  // namespace
}  // namespace ladle
