/*
 * Runs small scripts through the CtrlEU interpreter and checks what they change: stored values,
 * popup elements, the state after leaving the popups and the query sent to the server. The fixture
 * starts the game without a server, then each test feeds text to parse(), which builds popups, or
 * to runEvent(), which carries out a list of commands. Results are read back as text through
 * value(), so a value that is not set appears as "null".
 */
#include <gmock/gmock.h>

#include "consent_game.h"
#include "display/turn.h"
#include "privacy/boot_up.h"
#include "privacy/ctrl_eu.h"
#include "privacy/privacy_policy.h"

namespace ladle {
namespace {

using testing::HasSubstr;

std::string value(std::string_view name) { return textOf(CtrlEU::INS().getVal(name)); }

/// The interpreter of a game that started without a server, and so has run its built-in script.
struct Interpreter : testing::Test, ConsentGame {
  Interpreter() {
    start(false);
    runner().tick(2);
  }
  static CtrlEU& ctrl() { return CtrlEU::INS(); }
  /// As a press or a frame would: in a turn of its own.
  static void run(const std::string& list) {
    // The list runs inside turn::run, so what the interpreter leaves for the end of a turn is not
    // mixed with the next command.
    turn::run([&] { ctrl().runEvent(list); });
  }
  /// Whether a command ran to its end: a failing one ends the list before the marker.
  static bool runs(const std::string& command) {
    // The marker is cleared first, or the "1" left by an earlier command would make a failing one
    // look finished.
    ctrl().setVal("int_marker", ConsentValue{});
    run(command + "; int_marker=1;");
    return value("int_marker") == "1";
  }
  // The repeated pic_twin name and the two visible values, one empty and one the word 'false', are
  // deliberate: BuildsElementsInScriptOrder checks how each is treated.
  static constexpr const char* kPopup =
      "popup_group:{ popup_a:{ txt_a:{ text:'Hello'} pic_a:{ defPic:'BmpFlagUp'} agebtns9_pad:{ x:'0'} "
      "pic_twin:{ x:'1'} pic_twin:{ x:'2'} ctrl_plain:{ visible:''} ctrl_false:{ visible:'false'} } }";
};

TEST_F(Interpreter, ReadsValuesAndConditionsAsTheLanguageSays) {
  // Each row holds a list, then the name to read and its expected text. 4294967297 is 2^32 + 1, so
  // only the low 32 bits, 1, remain. An unset value satisfies neither >=0 nor <0. A condition sees
  // the stored country only through the v. prefix. A last command without its semicolon is not
  // carried out, nor is one that follows the closing bracket without a space.
  const std::pair<const char*, std::pair<const char*, const char*>> cases[] = {
      {"int_a=1.7;", {"int_a", "1"}},
      {"num_a=.5;", {"num_a", "0.5"}},
      {"int_a=-1;", {"int_a", "null"}},  // a leading minus makes a global name, which is unset
      {"str_a=str_EU;", {"str_a", "EU"}},
      {"bol_a=0;", {"bol_a", "false"}},
      {"odd_a=1;", {"odd_a", "null"}},  // untyped names are never kept
      {"int_a=4294967297;", {"int_a", "1"}},
      {"if (int_unset==null) [int_a=1;] ", {"int_a", "1"}},
      {"if (int_unset>=0) [int_a=1;] if (int_unset<0) [int_a=1;] ", {"int_a", "null"}},
      {"str_country=str_EU; if (str_country==str_EU) [int_a=1;] ", {"int_a", "null"}},
      {"str_country=str_EU; if (v.str_country==str_EU) [int_a=1;] ", {"int_a", "1"}},
      {"int_a=1; int_b=2", {"int_b", "null"}},
      {"if (1==1) [int_a=1;]int_b=2;", {"int_b", "null"}},
      {"if (1==1) [ if (2>1) [ int_a=3; ] ] ", {"int_a", "3"}},
  };
  for (const auto& [list, expected] : cases) {
    // The rows share one game, so int_a and int_b are cleared before each; other names keep what
    // an earlier row gave them.
    ctrl().setVal("int_a", ConsentValue{});
    ctrl().setVal("int_b", ConsentValue{});
    run(list);
    EXPECT_EQ(value(expected.first), expected.second) << list;
  }
}

TEST_F(Interpreter, KeepsTheConsentButtonsScaleAsGiven) {
  run("btnMainConsent=0.5;");
  EXPECT_EQ(ctrl().btnMainConsent().scaleX(), 0.5);
  EXPECT_EQ(value("int_btn_consent"), "0");
  // The entry keeps 0.5 as given, while reading it under its int_ name cuts it to "0".
  EXPECT_THAT(ctrl().values().entries(), testing::Contains(testing::Pair("int_btn_consent", ConsentValue(0.5))));
}

TEST_F(Interpreter, ReachesOnlyWhatScriptsMayReach) {
  ctrl().parse(kPopup);
  ASSERT_TRUE(showsPopup());
  // Reading txt_a.tf.text is allowed though writing to tf is not, and frameS can be set on a pad's
  // key but not on a picture. Every refused row must also stop its list, which is what runs()
  // measures.
  const std::pair<const char*, bool> paths[] = {
      {"pic_a.x=5", true},
      {"pic_a.bmp.x=5", true},
      {"agebtns9_pad.mc.b1.alpha=0.5", true},
      {"this.y=3", true},
      {"agebtns9_pad.mc.b1.frameS=1", true},
      {"pic_a.frameS=1", false},
      {"txt_a.tf.x=5", false},
      {"pic_a.parent.x=5", false},
      {"pic_a.stage.x=5", false},
      {"this.parent.x=1", false},
      {"pic_a.nothing=1", false},
      {"int_x=txt_a.tf.text", true},
  };
  for (const auto& [command, allowed] : paths) EXPECT_EQ(runs(command), allowed) << command;
  EXPECT_EQ(ConsentGame::element("pic_a")->x(), 5);
  // Script keys given to parse() take another way in than commands, so the reach beyond the popup
  // is tried here as well.
  ctrl().parse("curPopUp.x:'7', stage.x:'9', parent.x:'9'");
  EXPECT_EQ(ctrl().parent()->x(), 0);
}

TEST_F(Interpreter, BuildsElementsInScriptOrder) {
  ctrl().parse(kPopup);
  Node& popup = ctrl().curPopUp();
  // An empty string hides the element, but the word 'false' does not.
  EXPECT_FALSE(popup.child<Node>("ctrl_plain").visible());
  EXPECT_TRUE(popup.child<Node>("ctrl_false").visible());
  std::vector<Node*> twins;
  for (const auto& child : popup.children()) {
    if (child->name() == "pic_twin") twins.push_back(child.get());
  }
  ASSERT_EQ(twins.size(), 2U);
  // Both twins are built, and their shared name leads to the later one.
  run("pic_twin.y=9;");
  EXPECT_EQ(twins[0]->y(), 0);
  EXPECT_EQ(twins[1]->y(), 9);
  // A further parse() multiplies the scale already there by popupSize instead of starting again
  // from 1.
  const double scale = popup.scaleY();
  ctrl().parse(kPopup);
  EXPECT_DOUBLE_EQ(popup.scaleY(), scale * PrivacyPolicy::INS().popupSize);
}

TEST_F(Interpreter, LeavesWithTheValuesSavedAndTheFormsClosedCalled) {
  int closed = 0;
  PrivacyPolicy::INS().allFormsClosedFun = [&closed] { ++closed; };
  ctrl().parse(kPopup);
  // Cleared so that the "1" read below can only come from leaving through goto=game.
  ctrl().setVal("int_callback", ConsentValue{});
  run("int_age=9; goto=game;");
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(showsPopup());
  EXPECT_EQ(value("int_callback"), "1");
  EXPECT_TRUE(ctrl().curPopUp().children().empty());
}

TEST_F(Interpreter, SendsTheValuesWithWhatWouldSplitTheQueryEscaped) {
  options.settings.makerUrl = server.address();
  options.settings.caFile = server.caFile();
  // The fixture has already started the game without a server, so it is restarted for the new
  // address to be used.
  stop();
  start(false);
  ASSERT_TRUE(tickUntil(showsPopup));
  // str_trick carries &, = and #, which unescaped would end its field and set int_agree to 1. The
  // query must show them as %26, %3D and %23, leave commas alone, and still send int_agree as
  // null.
  run("str_trick=str_a&int_agree=1#,b; int_from_menu=1; str_list=str_1,2,3;");
  ctrl().makeCallbackToServer(false);
  ASSERT_TRUE(tickUntil([this] { return server.calls().size() >= 3; }, 5));
  const std::string target = server.calls().back().target;
  EXPECT_THAT(target, HasSubstr("str_trick=a%26int_agree%3D1%23,b"));
  EXPECT_THAT(target, HasSubstr("str_list=1,2,3"));
  EXPECT_THAT(target, HasSubstr("int_agree=null"));
  EXPECT_THAT(target, testing::Not(HasSubstr("int_from_menu")));
  EXPECT_EQ(server.calls().back().fields.at("str_trick"), "a&int_agree=1#,b");
}

}  // namespace
}  // namespace ladle
