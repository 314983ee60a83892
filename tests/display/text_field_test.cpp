/*
 * Lays out text in a field and reads back boxes, heights and drawn pixels, then feeds page source
 * to the HTML reader and compares the plain text and formats that come out.
 */
#include "display/text/text_field.h"

#include <algorithm>

#include "display/text/html.h"
#include "support/on_display.h"

namespace ladle {
namespace {

TEST(TextField, WrapsMeasuresAndFindsCharacters) {
  OnDisplay display;
  auto& field = stage().make<TextField>(TextStyle{.box = {0, 0, 150, 20}, .size = 32, .align = TextAlign::Left});
  field.setText("stir the batter well");
  // The box is 150 wide, so the text breaks into "stir the", "batter" and "well". Character 9 is
  // the b of batter, which starts the second line right below character 0. The text has 20
  // characters, so index 20 is past its end and has no box.
  EXPECT_EQ(field.lineCount(), 3);
  EXPECT_LE(field.textWidth(), 150);
  EXPECT_EQ(field.charBox(9)->x, field.charBox(0)->x);
  EXPECT_EQ(field.charBox(9)->y, field.charBox(0)->bottom());
  EXPECT_FALSE(field.charBox(20));

  EXPECT_LT(field.inkExtent().height, field.textHeight()) << "lines below the box are not drawn";
  field.growToText();
  EXPECT_GE(field.inkExtent().height, field.textHeight());

  field.setText("نعم");
  // Positions count bytes: each of these letters takes two in UTF-8, so 4 is the third letter, the
  // one furthest left.
  EXPECT_GT(field.charBox(0)->x, field.charBox(4)->x) << "Arabic runs from right to left";
  field.setText("a\xff");
  EXPECT_EQ(field.text(), "a\uFFFD");
}

TEST(TextField, FormatsOnlyTheRangeAndForgetsItWithTheText) {
  OnDisplay display;
  auto& field = stage().make<TextField>(TextStyle{.box = {0, 0, 400, 100}, .size = 30, .text = "H H H"});
  const auto redPixels = [&] { return std::ranges::count(display.runner.screen().pixels, 0xffff0000); };
  // The range is half open: 2 to 3 covers the middle H alone, which at size 60 is twice as wide as
  // its neighbours at 30.
  field.setFormat({.size = 60, .colour = 0xff0000, .underline = true}, 2, 3);
  EXPECT_NEAR(field.charBox(2)->width, 2 * field.charBox(0)->width, 0.5);
  EXPECT_NEAR(field.textHeight(), 75, 0.1);
  EXPECT_GT(redPixels(), 100);
  field.setText("H H H");
  EXPECT_EQ(redPixels(), 0);
}

TEST(Html, KeepsTheWordsOfAnyPageAndNothingElse) {
  // A quoted > does not end a tag, an unknown entity stays as written, and an unfinished tag or
  // comment swallows the rest of the page.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<h1>Title</h1>\n<p>one\n  two<br/>three</p>", "Title\n\none two\nthree"},
      {"<ul><li> a<li>b</ul>", "• a\n• b"},
      {"&lt;b&gt; &#233;&#x41;&#0; R&D &nosuch; 1 < 2", "<b> éA\uFFFD R&D &nosuch; 1 < 2"},
      {"<!DOCTYPE html><title>t</title>a<SCRIPT>x('<b>')</Script><style>p{}</style><!-- <p> -->b", "ab"},
      {"a<img src=\"file:///etc/passwd\" alt='>'>b", "ab"},
      {"</b>a<font size=\"", "a"},
      {"a<!--", "a"},
  };
  for (const auto& [html, text] : cases) EXPECT_EQ(readHtml(html).text, text) << html;

  const RichText page = readHtml("see <a href=x>our rules</a> now", {.linkColour = 0xff9715});
  ASSERT_EQ(page.formats.size(), 1u);
  const auto& [begin, end, format] = page.formats[0];
  EXPECT_EQ(page.text.substr(begin, end - begin), "our rules");
  EXPECT_EQ(format, (TextFormat{.colour = 0xff9715, .bold = true}));
}

}  // namespace
}  // namespace ladle
