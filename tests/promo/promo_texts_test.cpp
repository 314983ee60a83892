/*
 * Starts a headless display in six device languages in turn and checks the table chosen, the
 * language saved to the store and three texts.
 */
#include <gtest/gtest.h>

#include "platform/stores.h"
#include "promo/loc_orvane.h"
#include "support/on_display.h"

namespace ladle {
namespace {

using Loc = LocORVANE;

TEST(PromoTexts, SpeakTheDevicesLanguageAndSaveTheChoice) {
  struct Case {
    const char* device;
    const char* table;
    const char* saved;
    const char* moreGames;
    const char* fresh;
    const char* install;
  };
  // pt-BR takes the table for pt, and el falls back to en_us. Both English tables are saved as EN,
  // so the saved value does not tell them apart; the capital in New does.
  const Case cases[] = {
      {"en", "en_uk", "EN", "more games", "New", "Install"},
      {"ko", "ko", "KO", "더 많은 게임", "새로", "설치하다"},
      {"fi", "fi", "FI", "lisää pelejä", "Uusi", "asenna"},
      {"ar", "ar", "AR", "المزيد من الألعاب ", "جديد", "التثبت"},
      {"pt-BR", "pt", "PT", "mais jogos", "novo", "instalar"},
      {"el", "en_us", "EN", "more games", "new", "install"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    HeadlessOptions options;
    options.language = c.device;
    OnDisplay game(options);
    Loc& texts = Loc::INS();
    EXPECT_EQ(texts.language().iconLabel, c.table);
    EXPECT_EQ(platform().stores().open("localization").text("loc"), c.saved);
    EXPECT_EQ(texts.getTxt(Loc::IDS_TR_MORE_GAMES), c.moreGames);
    EXPECT_EQ(texts.getTxt(Loc::IDS_TR_NEW), c.fresh);
    EXPECT_EQ(texts.getTxt(Loc::IDS_TR_INSTALL), c.install);
  }
}

}  // namespace
}  // namespace ladle
