/*
 * Builds one script that holds every kind of widget in three popups and works them by touch as a
 * player would. The fixture parses the script once for each test, and a test moves to the popup it
 * needs with show(); the first popup is there without it. Presses go through the real stage, and
 * results are read both from the widget's own state and from the text and colour it displays.
 * Names inside a widget, such as mc.b0, are part of what is tested: renaming one breaks the
 * lookups here.
 */
#include <gmock/gmock.h>

#include "consent_game.h"
#include "display/text/text_field.h"
#include "display/turn.h"
#include "privacy/ctrl_eu.h"
#include "privacy/privacy_policy.h"
#include "privacy/widgets/age_pad.h"
#include "privacy/widgets/qel_parents_task.h"
#include "privacy/widgets/qel_scroll.h"
#include "privacy/widgets/qel_text.h"

namespace ladle {
namespace {

// Every kind of widget, over three popups, as a script lays them out.
constexpr const char* kGallery =
    "popup_group:{"
    " popup_words:{ vec_bg:{ defPic:'VecBgBlue', x:'-430', y:'-265'}"
    "  txt_plain:{ width:'700', height:'60', textSize:'34', color:'0x1F6FA0', x:'-350', y:'-215', text:'Words without "
    "a link'}"
    "  txt_link:{ width:'700', height:'60', textSize:'30', color:'0x5B3A29', x:'-350', y:'-160', text:'Read the <a "
    "color=0xFF0000 underline=1 textSize=24 onPress=[goto=privacy;]>privacy rules</a> here.'}"
    "  pic_up:{ defPic:'BmpFlagUp', x:'-330', y:'-60', scale:'1.5'} pic_down:{ defPic:'BmpFlagDown', x:'-180', "
    "y:'-60', scale:'1.5'}"
    "  pic_card:{ defPic:'BmpBgHoney', x:'30', y:'-80', width:'320', height:'200'} pic_none:{ defPic:'Elsewhere'}"
    "  ctrl_tap:{ x:'0', y:'0'}"
    "  btn_go:{ x:'-150', y:'150', textSize:'36', textColor:'0x6B3210', text:'Go on', onPress:'int_pressed=1;'} }"
    " popup_pads:{ vec_bg:{ defPic:'VecBgHoney', x:'-530', y:'-265', width:'1060', height:'530'}"
    "  agebtns9_nine:{ x:'-490', y:'-150', scaleX:'0.8', scaleY:'0.8'}"
    "  agebtns20_twenty:{ x:'40', y:'-225', scaleX:'0.8', scaleY:'0.8'} }"
    " popup_year:{ vec_bg:{ defPic:'VecBgHoney', x:'-430', y:'-265'} scroll_year:{ x:'-360', y:'-215'}"
    "  prtask_sum:{ x:'-60', y:'-210'} }"
    "}";

struct Widgets : testing::Test, ConsentGame {
  Widgets() {
    // The built-in script has to run before the gallery is parsed, because each parse() builds on
    // the popup scale that the last one left.
    start(false);
    runner().tick(2);
    CtrlEU::INS().curPopUp().setScale(1);  // as for the run's first script, which the built-in one has been
    // A script with popups comes from the server, and its arrival sets the kitchen behind them in place of the
    // loading bar.
    PrivacyPolicy::INS().severStringLoaded();
    CtrlEU::INS().parse(kGallery);
  }
  // Goes to a popup by the same goto command that a button in a script would run, in a turn of its
  // own.
  static void show(const std::string& popup) {
    turn::run([&] { CtrlEU::INS().runEvent("goto=" + popup + ";"); });
  }
  template <class T>
  static T& widget(const std::string& name) {
    // A widget of another class than T makes the cast throw std::bad_cast, which ends the test
    // there.
    return dynamic_cast<T&>(*element(name));
  }
  static std::string shown(const std::string& pad) { return widget<AgePad>(pad).child<TextField>("mc.txt_age").text(); }
  static Colour shownColour(const std::string& pad) {
    return widget<AgePad>(pad).child<TextField>("mc.txt_age").style().colour;
  }
  void press(const std::string& pad, const std::string& key) { tap(widget<AgePad>(pad).child("mc." + key)); }
  static std::string yearLines() { return widget<QelScroll>("scroll_year").child<TextField>("mc.txt").text(); }
};

TEST_F(Widgets, TheDigitPadTakesTwoDigitsAndTellsAValidAge) {
  show("popup_pads");
  settledShot("widgets-pads-empty");
  auto& pad = widget<AgePad>("agebtns9_nine");
  // Deleting from an empty pad changes nothing.
  press("agebtns9_nine", "bb");
  EXPECT_EQ(shown("agebtns9_nine"), "");
  // A lone 0 is shown, but in red and not as a valid age.
  press("agebtns9_nine", "b0");
  EXPECT_EQ(pad.correctValue(), 0);
  EXPECT_EQ(shownColour("agebtns9_nine"), 0xff0000U);
  press("agebtns9_nine", "b5");
  // The pad is full after 0 and 5, so the 7 is dropped: "05" stays and counts as age 5. The delete
  // key then takes off only the 5.
  press("agebtns9_nine", "b7");
  EXPECT_EQ(shown("agebtns9_nine"), "05");
  EXPECT_EQ(pad.yearUser(), 5);
  EXPECT_EQ(pad.correctValue(), 1);
  EXPECT_EQ(shownColour("agebtns9_nine"), 0xcbcbcbU);
  press("agebtns9_nine", "bb");
  EXPECT_EQ(shown("agebtns9_nine"), "0");
}

TEST_F(Widgets, TheTwentyKeysEachGiveAnAge) {
  show("popup_pads");
  auto& pad = widget<AgePad>("agebtns20_twenty");
  // The keys count downwards: b1 stands for 18 and over, b19 for 0.
  EXPECT_EQ(pad.child<TextField>("mc.b1.txt").text(), "18+");
  EXPECT_EQ(pad.child<TextField>("mc.b19.txt").text(), "0");
  press("agebtns20_twenty", "b1");
  EXPECT_EQ(pad.yearUser(), 18);
  EXPECT_EQ(shown("agebtns20_twenty"), "18+");
  settledShot("widgets-pads-chosen");
  press("agebtns20_twenty", "b19");
  EXPECT_EQ(pad.correctValue(), 0);
  EXPECT_EQ(shownColour("agebtns20_twenty"), 0xff0000U);
  press("agebtns20_twenty", "b6");
  // Here bb clears the whole choice, whereas on the digit pad it removes one digit.
  press("agebtns20_twenty", "bb");
  EXPECT_EQ(shown("agebtns20_twenty"), "");
  EXPECT_EQ(pad.yearUser(), 0);
}

TEST_F(Widgets, TheScrollerStepsThroughYearsUpToThisOne) {
  show("popup_year");
  auto& scroller = widget<QelScroll>("scroll_year");
  // The years end at 2026, as seen further down, so the age of 18 belongs to 2008, the line above
  // the empty slot.
  EXPECT_EQ(yearLines(), "2008\n---\n2009\n");
  EXPECT_EQ(scroller.userAge(), 18);
  EXPECT_FALSE(scroller.yearMoved());
  // Until a year is chosen, the middle of the drum is an empty slot, not a chosen year.
  EXPECT_TRUE(scroller.child("mc.blank").visible());
  settledShot("widgets-year-task");
  // The first press up moves 2008 into the middle, and the empty slot is gone.
  tap(scroller.child("mc.btnUp"));
  EXPECT_EQ(yearLines(), "2007\n2008\n2009\n");
  EXPECT_FALSE(scroller.child("mc.blank").visible());
  EXPECT_EQ(scroller.yearUser(), 2008);

  // Held down, the key steps again every eight frames.
  const Point down = Player::pointOn(scroller.child("mc.btnDown"));
  runner().press(down.x, down.y);
  EXPECT_EQ(scroller.yearUser(), 2009);
  // The press itself made the first step, to 2009. Seven frames later nothing has moved, and the
  // eighth brings 2010.
  runner().tick(7);
  EXPECT_EQ(scroller.yearUser(), 2009);
  runner().tick(1);
  EXPECT_EQ(scroller.yearUser(), 2010);
  // 240 frames would give 30 more steps, to 2040, but the drum stops at 2026 and leaves the line
  // below it empty.
  runner().tick(8 * 30);
  EXPECT_EQ(scroller.yearUser(), 2026);
  EXPECT_EQ(yearLines(), "2025\n2026\n\n");
  runner().release(down.x, down.y);

  // Dragging up goes to earlier years.
  const Point middle = Player::pointOn(scroller.child("mc"));
  runner().press(middle.x, 300);
  // The pointer moves in steps of ten with a frame after each, since the scroller adds up the
  // distance frame by frame.
  for (int y = 300; y >= 200; y -= 10) {
    runner().move(middle.x, y);
    runner().tick();
  }
  runner().release(middle.x, 200);
  EXPECT_LT(scroller.yearUser(), 2026);

  // A pointer held a little above where it went down goes on adding that distance every frame: five pixels step
  // after five frames, and then wait for the pointer to move again.
  const int year = scroller.yearUser();
  runner().press(middle.x, 300);
  runner().move(middle.x, 295);
  // Four frames add 4 × 5 = 20 pixels, which is not yet enough for a step; the fifth makes 25 and
  // moves one year back.
  runner().tick(4);
  EXPECT_EQ(scroller.yearUser(), year);
  runner().tick(1);
  EXPECT_EQ(scroller.yearUser(), year - 1);
  runner().tick(30);
  EXPECT_EQ(scroller.yearUser(), year - 1);
  runner().release(middle.x, 295);
}

TEST_F(Widgets, TheParentsTaskGivesASecondChanceAndThenFails) {
  show("popup_year");
  auto& task = widget<QelParentsTask>("prtask_sum");
  // Finds the first button whose label is the right sum, or the first whose label is not. The
  // labels are compared with result() at each call, so the test needs no fixed sum.
  auto answer = [&](bool right) -> Clip& {
    for (int i = 0; i < QelParentsTask::kAnswers; ++i) {
      Clip& button = task.child("mc.b" + std::to_string(i));
      if ((button.child<TextField>("txt").text() == std::to_string(task.result())) == right) return button;
    }
    throw std::runtime_error("no such answer");
  };
  EXPECT_EQ(task.state(), QelParentsTask::kNoAnswer);
  tap(answer(false));
  EXPECT_EQ(task.state(), QelParentsTask::kWrong);
  EXPECT_TRUE(task.child<TextField>("mc.txt_wrong").visible());
  settledShot("widgets-task-wrong");
  tap(answer(false));
  EXPECT_EQ(task.state(), QelParentsTask::kFailed);
  // A right answer is still accepted after the task has failed, and the state moves on to kSolved.
  tap(answer(true));
  EXPECT_EQ(task.state(), QelParentsTask::kSolved);

  // Setting version from a script changes the form of the task: X now stands inside a subtraction.
  // The numbers are not fixed, so only the range of the result, 11 to 60, is checked.
  CtrlEU::INS().runEvent("prtask_sum.version=2;");
  EXPECT_THAT(task.child<TextField>("mc.txt_task").text(), testing::HasSubstr(" - X = "));
  EXPECT_EQ(task.child<TextField>("mc.txt_X").text(), "X=?");
  EXPECT_GE(task.result(), 11);
  EXPECT_LE(task.result(), 60);
  shot("widgets-task-minus");
}

TEST_F(Widgets, ATextsFormatReadsBackAsText) {
  auto& plain = widget<QelText>("txt_plain");
  // A colour reads back as decimal text, so 0x1F6FA0 becomes "2060192", while a text size reads
  // back as a number.
  EXPECT_EQ(plain.read("color"), ConsentValue(std::to_string(0x1F6FA0)));
  EXPECT_EQ(plain.read("textSize"), ConsentValue(34.0));
  // Without a format the colour is the text "null", not an empty value, and the size is 0.
  QelText unset;
  EXPECT_EQ(unset.read("color"), ConsentValue(std::string("null")));
  EXPECT_EQ(unset.read("textSize"), ConsentValue(0.0));
}

TEST_F(Widgets, ALinkIsPressedThroughItsWords) {
  settledShot("widgets-words");
  auto& link = widget<QelText>("txt_link");
  // The tag and its settings are taken out of the shown text; only the words between them stay.
  EXPECT_EQ(link.field().text(), "Read the privacy rules here.");
  // The btn part exists only where a text has a link, so the plain text gives null.
  EXPECT_EQ(widget<QelText>("txt_plain").part("btn"), nullptr);
  ASSERT_NE(link.part("btn"), nullptr);
  tap(link.part("btn")->node());
  EXPECT_TRUE(PrivacyPolicy::INS().onStage());
  tap(PrivacyPolicy::INS().child("btnClose"));
  tap("btn_go");
  EXPECT_EQ(textOf(CtrlEU::INS().getVal("int_pressed")), "1");
  // A picture name that is not known still makes the element, but with nothing in it.
  EXPECT_EQ(element("pic_none")->children().size(), 0U);
}

}  // namespace
}  // namespace ladle
