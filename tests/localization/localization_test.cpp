/*
 * Follows the game's texts from the reading of a table to the letters on the screen: key lookup,
 * letter case, the first language, the picker, and fitting into a box. Two engines, root() and
 * INS(), write to fields, and a pick in the panel must reach the fields of both and be found again
 * by the next game on the same data folder. Tests that use the stage or the engines bring up a
 * display first, since both are reached through global functions.
 */
#include <cstdlib>
#include <sstream>

#include "contact_sheet.h"
#include "localization/bindings.h"
#include "localization/localization_gametitle.h"
#include "platform/stores.h"
#include "support/on_display.h"

namespace ladle {
namespace {

using Loc = LocalizationGAMETITLE;

// The default size of 40 is what the fitting tests measure growth and shrinking against.
TextField& placeField(Rect box, double size = 40) { return stage().make<TextField>(TextStyle{box, size}); }

// Without LADLE_SHEETS in the environment nothing is written, and no test result depends on the
// pictures.
void saveIfWanted(const ContactSheet& sheet, const std::string& name, int columns) {
  if (const char* folder = std::getenv("LADLE_SHEETS")) sheet.save(std::filesystem::path(folder) / name, columns);
}

/// A display with the picker where the title has it.
struct WithPicker : OnDisplay {
  // The base comes first because library() and stage() need a running display; the classes are
  // bound before the symbol is created from them.
  explicit WithPicker(HeadlessOptions options = {}) : OnDisplay(std::move(options)) {
    bindLocalization(library());
    holder = stage().add(createSymbol("localization/LanguagesComboBox_13"));
    holder->setPosition({1200, 70});
  }

  // Null while the panel is closed, so the tests also use it to ask whether it is open.
  Clip* panel() { return stage().find("selectPopUp"); }
  void open() {
    tap(holder->position());
    runner.tick(2);
  }
  // Expects a closed panel, since it opens it first. A card's position is relative to the panel
  // but is tapped as a stage point, which works as long as the panel lies at the stage's origin.
  // Any named child will do, btnClose included.
  void pick(std::string_view flag) {
    open();
    tap(stage().child("selectPopUp").child(flag).position());
  }

  Ref<Clip> holder;
};

TEST(Localization, ReadsTablesAndFallsBackOnTheReserve) {
  OnDisplay display;
  LocalizationDictionary texts;
  texts.setReserveDictionary("EMPTY=reserve\r\n");
  texts.parseAndFillDic("A=é\r\n/NOTE=x\r\n NOTE=x\r\nno sign\r\nSUM=old\r\nSUM=1=1\\ok\r\nEMPTY=\r\nCUT=café");
  // The later SUM wins, is split at its first '=' only, and has its backslash turned into a line
  // break. Keys are case-sensitive, so "sum" finds nothing, and an empty value falls back on the
  // reserve.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"A", ""}, {"/NOTE", ""}, {" NOTE", ""}, {"SUM", "1=1\nok"}, {"sum", ""}, {"EMPTY", "reserve"}, {"CUT", "caf"}};
  for (const auto& [key, text] : cases) EXPECT_EQ(texts.getTxt(key), text) << key;
  // Lines count from 1 and skipped ones count too: "no sign" comes fourth, after the two NOTE
  // lines.
  EXPECT_TRUE(display.machine.log().contains("sign '=' not exist in line:4"));
}

TEST(Localization, CaseFollowsTheLanguage) {
  EXPECT_EQ(inCase("iyi ışık", Loc::CASE_UP, "tr"), "İYİ IŞIK");
  EXPECT_EQ(inCase("IŞIK", Loc::CASE_LOW, "tr"), "ışık");
  EXPECT_EQ(inCase("  élan vital", Loc::CASE_UP_FIRST, "fr"), "  Élan vital");
  // Only a space starts a new word here: the "да" after the line break stays small, and double
  // spaces are kept.
  EXPECT_EQ(inCase("да  нет\nда ", Loc::CASE_UP_FIRST_ALL, "ru"), "Да  Нет\nда ");
}

TEST(Localization, BeginsInTheDevicesLanguage) {
  // The region does not choose the flag: pt-BR gives pt, although there is a br. A language the
  // game lacks, or none, gives en_us, while a device set to en-US gets en_uk.
  const std::pair<std::string, std::string> cases[] = {{"en-US", "en_uk"}, {"pt-BR", "pt"}, {"ar", "ar"},
                                                       {"zh-TW", "zh"},    {"el", "en_us"}, {"", "en_us"}};
  for (const auto& [device, flag] : cases) {
    OnDisplay display({.language = device});
    EXPECT_EQ(Loc::root().language().iconLabel, flag) << device;
    EXPECT_EQ(Loc::INS().language().iconLabel, flag) << device;
  }
}

TEST(Localization, APickReachesBothEnginesAndOutlastsARestart) {
  // Each row holds the flag tapped, the code stored, the word for yes and the picker's label. None
  // is the device's "de", so a flag found after the restart can only come from the stored pick.
  const std::tuple<const char*, const char*, const char*, const char*> picks[] = {
      {"es_ar", "AR", "sí", "ESPAÑOL"}, {"en_us", "EN", "yes", "ENGLISH"}, {"pl", "PL", "tak", "JĘZYK POLSKI"}};
  for (const auto& [flag, code, yes, label] : picks) {
    const TemporaryFolder data;
    const HeadlessOptions options{.dataFolder = data.path(), .language = "de"};
    {
      WithPicker game(options);
      TextField &own = placeField({0, 0, 200, 60}), &shared = placeField({0, 0, 200, 60});
      TextField& gone = placeField({0, 0, 200, 60});
      Loc::root().locText(own, Loc::IDS_TR_YES);
      Loc::INS().locText(shared, Loc::IDS_TR_YES);
      Loc::INS().locText(gone, Loc::IDS_TR_YES);
      // This field leaves the stage while INS() has already written to it; the pick must get past
      // it, and the reference is not used again.
      gone.remove();
      game.pick(flag);
      EXPECT_FALSE(game.panel());
      EXPECT_EQ(own.text(), yes);
      EXPECT_EQ(shared.text(), yes);
      EXPECT_EQ(game.holder->child("mcComboBox.flag").currentLabel(), flag);
      EXPECT_EQ(game.holder->child<TextField>("mcComboBox.txt").text(), label);
    }
    OnDisplay again(options);
    EXPECT_EQ(platform().stores().open("localization").text("loc"), code);
    EXPECT_EQ(Loc::root().language().iconLabel, flag);
    // An engine built afresh from other tables must come up in the picked language as well.
    EXPECT_EQ(TextEngine(readLanguages("promo/tables")).language().iconLabel, flag);
  }
}

TEST(Localization, ThePanelClosesWithoutAPick) {
  WithPicker game;
  game.pick("btnClose");
  game.runner.tick(2);
  EXPECT_FALSE(game.panel());
  game.open();
  game.runner.key(DeviceKey::Back);
  EXPECT_FALSE(game.panel());

  ContactSheet sheet;
  sheet.add(runtime().snapshot(), "closed");
  game.open();
  sheet.add(runtime().snapshot(), "open");
  saveIfWanted(sheet, "picker.png", 1);
  // Taking the picker away while its panel is open must take the panel along by the next tick.
  game.holder->remove();
  game.runner.tick();
  EXPECT_FALSE(game.panel());
  EXPECT_EQ(Loc::root().language().iconLabel, "en_uk");
}

// The tap that opens the panel lands where a card will be; that card must not light up beside the ticked one.
TEST(Localization, OnlyTheCurrentLanguageLooksPicked) {
  constexpr int kPlain = 1, kUnderPointer = 2;
  WithPicker game;
  const auto looks = [&game](std::string_view flag) {
    Clip& card = game.panel()->child(flag);
    return std::pair{card.currentFrame(), card.child("chosen").visible()};
  };
  for (const char* current : {"en_uk", "br"}) {
    // The game begins in en_uk, so only br needs a pick, which also closes the panel again before
    // open().
    if (std::string_view(current) != Loc::root().language().iconLabel) game.pick(current);
    game.open();
    ASSERT_TRUE(game.panel());
    for (const auto& language : Loc::root().languages()) {
      const bool chosen = language.iconLabel == current;
      EXPECT_EQ(looks(language.iconLabel), std::pair(kPlain, chosen)) << current << " " << language.iconLabel;
    }
    const Point french = game.panel()->child("fr").position();
    game.runner.move(french.x, french.y);
    EXPECT_EQ(looks("fr"), std::pair(kUnderPointer, false)) << current;
    // Straight down from the card to 740, off it, so that its plain look must come back.
    game.runner.move(french.x, 740);
    EXPECT_EQ(looks("fr"), std::pair(kPlain, false)) << current;
    game.runner.key(DeviceKey::Back);
  }
}

TEST(Localization, FitsByBreakingAtSpacesAndShrinking) {
  OnDisplay display;
  // Each call places a new field, so a size shrunk in one case does not carry over to the next.
  const auto fitted = [](Rect box, std::string_view text, int lines) -> TextField& {
    TextField& field = placeField(box);
    Loc::INS().writeInArea(field, text, {.lines = lines});
    return field;
  };
  EXPECT_EQ(fitted({0, 0, 160, 200}, "more games", 2).text(), "more\ngames");
  EXPECT_EQ(fitted({0, 0, 160, 200}, "more games", 2).style().size, 40);
  EXPECT_LT(fitted({0, 0, 160, 200}, "more games", 1).style().size, 30);
  // Thai is written without spaces, so there is nowhere to break, though three lines are allowed.
  EXPECT_EQ(fitted({0, 0, 40, 200}, "เกมเพิ่มเติม", 3).text(), "เกมเพิ่มเติม");
  EXPECT_EQ(fitted({0, 0, 4, 4}, "no room", 3).style().size, 1);

  TextField& field = placeField({0, 0, 900, 90});
  Loc::INS().lcTxt(field, "lost", 1, Loc::CASE_UP);
  Loc::INS().locText(field, Loc::IDS_TR_YES);
  EXPECT_EQ(field.text(), "!!!LOST!!!") << "a field keeps its first key";
  EXPECT_EQ(field.style().size, 41);
}

TEST(Localization, SomeLanguagesAndSqueezedScreensGetSmallerLetters) {
  {
    WithPicker game;
    TextField& field = placeField({0, 0, 900, 90});
    Loc::root().locText(field, Loc::IDS_TR_YES, {.lines = 1});
    // The box has ample room for so short a word, so the differences from 40 come from the
    // language. German's 41 followed by French's 40 shows that each pick starts again from the
    // field's own size.
    const std::pair<const char*, double> picks[] = {{"sv", 39}, {"de", 41}, {"fr", 40}, {"pl", 40}, {"it", 41}};
    for (const auto& [flag, size] : picks) {
      game.pick(flag);
      EXPECT_EQ(field.style().size, size) << flag;
    }
  }
  const auto fittedSize = [](int screenWidth) {
    OnDisplay display({.screenWidth = screenWidth});
    TextField& field = placeField({0, 0, 160, 200});
    Loc::INS().writeInArea(field, "more games", {.lines = 1});
    return field.style().size;
  };
  const double upright = fittedSize(kStageWidth);
  EXPECT_LT(fittedSize(kStageWidth * 3 / 4), upright) << "three quarters as wide";
  EXPECT_LT(fittedSize(kStageWidth * 4 / 5), upright) << "four fifths as wide";
  // This width lies between the two squeezed ones above and yet changes nothing, so being narrower
  // than the stage is not enough to get smaller letters.
  EXPECT_EQ(fittedSize(973), upright) << "a stretch that rounds to 76 in a hundred is measured as it is";
}

TEST(Localization, EveryLanguageHasEveryTextAndItStaysInItsField) {
  WithPicker game;
  // Brings the picker into the 464 by 146 cut-out taken below, beside the three sample boxes,
  // which fill 330 by 146.
  game.holder->setPosition({400, 60});
  const std::tuple<std::string_view, Rect, TextOptions> samples[] = {
      {Loc::IDS_TR_EXIT_THE_GAME, {0, 0, 330, 56}, {.lines = 1, .letterCase = Loc::CASE_UP_FIRST}},
      {Loc::IDS_TR_MORE_GAMES, {0, 56, 150, 90}, {.lines = 3, .letterCase = Loc::CASE_UP}},
      {Loc::IDS_TR_GREAT_JOB, {150, 56, 180, 90}, {.lines = 2, .letterCase = Loc::CASE_UP}},
  };
  std::vector<Ref<TextField>> fields;
  for (const auto& [key, box, options] : samples) {
    fields.emplace_back(placeField(box, 36));
    Loc::INS().locText(*fields.back(), key, options);
  }
  fields.back()->set(&TextStyle::outline, 0xffd24a);

  ContactSheet sheet;
  for (const auto& language : Loc::root().languages()) {
    SCOPED_TRACE(language.iconLabel);
    game.pick(language.iconLabel);
    // The first language's table serves as the list of keys, up to the first line that does not
    // begin with IDS_. The texts are thrown away: a missing one shows up in the log, which is
    // searched for errors at the end.
    std::istringstream reserve(Loc::root().languages().front().strFile);
    for (std::string line; std::getline(reserve, line) && line.starts_with("IDS_");) {
      Loc::INS().getTxt(line.substr(0, line.find('=')));
    }
    for (const auto& field : fields) {
      // Letters may stand out by 1 above and below. For a box 56 high the union stays 58; ink
      // reaching 3 below it would make 60 and fail.
      EXPECT_EQ(field->style().box.grown(1).united(field->inkExtent()).height, field->style().box.height + 2);
      EXPECT_LE(field->inkExtent().width, field->style().box.width) << field->text();
      EXPECT_GE(field->style().size, 14) << field->text();
    }
    sheet.add(runtime().snapshot(stage(), {0, 0, 464, 146}), language.iconLabel);
  }
  EXPECT_FALSE(game.machine.log().contains("ERROR!!!"));
  saveIfWanted(sheet, "languages.png", 4);
}

}  // namespace
}  // namespace ladle
