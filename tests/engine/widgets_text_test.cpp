/*
 * Checks the rich text parser and the layout built on it. One table feeds markup to StripTags and
 * compares the plain text; ParseRichText is then checked through the style that a character's
 * index picks out. The layout tests parse markup, lay it out at size 20 with the default font, and
 * compare line counts and glyph edges with widths measured in that same font, so no letter widths
 * are written into the tests.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/render/font.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rich_text.h"

using namespace engine::widgets;

struct TagCase {
    const char* text;
    const char* plain;
};

// gtest finds this by argument-dependent lookup, so a failing case prints its markup instead of
// the struct's raw bytes.
void PrintTo(const TagCase& c, std::ostream* os) { *os << c.text; }

class RichTextTags : public ::testing::TestWithParam<TagCase> {};

TEST_P(RichTextTags, AreNeverShownAndUnknownOnesStayAsText) { EXPECT_EQ(StripTags(GetParam().text), GetParam().plain); }

INSTANTIATE_TEST_SUITE_P(
    Widgets, RichTextTags,
    ::testing::Values(TagCase{"Watch more <size=120%><b>{0}</b></size> video ads", "Watch more {0} video ads"},
                      TagCase{"Give us <#ffff00>5 stars</color> for FREE", "Give us 5 stars for FREE"},
                      TagCase{"<voffset=0.5em>OK</voffset>", "OK"},
                      TagCase{"<align=\"center\"><pos=25%>Watch</pos></align>", "Watch"},
                      TagCase{"<indent=10%>The Game Would Like", "The Game Would Like"},
                      TagCase{"3x<size=60%><color=#D37AFFFF> 2x 1x</color></size>", "3x 2x 1x"},
                      TagCase{"<i>a</i><color=red>b</color><size=+4>c</size><br>d", "abc\nd"},
                      TagCase{"a <wave>b</wave> <3 c > d", "a <wave>b</wave> <3 c > d"},
                      TagCase{"<color=nope>x</color>", "<color=nope>x"}, TagCase{"<size=big>x", "<size=big>x"},
                      TagCase{"na\xc3\xafve <b>caf\xc3\xa9</b>", "na\xc3\xafve caf\xc3\xa9"}));

TEST(WidgetsRichText, NestedTagsStackTheirStyles) {
    const RichText t = ParseRichText("<b>a<i>b</b>c</i><color=#FF000080>d<color=blue>e</color>f</color>g");
    ASSERT_EQ(t.chars.size(), 7u);
    // The characters left after parsing are "abcdefg", so i runs from 0 for a to 6 for g.
    auto style = [&](int i) { return t.styles[t.chars[i].style]; };
    EXPECT_TRUE(style(0).bold && !style(0).italic);
    EXPECT_TRUE(style(1).bold && style(1).italic);
    // Bold closes while the italic opened inside it is still open: a closing tag ends its own
    // kind, not the latest one opened.
    EXPECT_TRUE(!style(2).bold && style(2).italic);
    EXPECT_TRUE(style(3).colored);
    EXPECT_EQ(style(3).color, engine::Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(style(4).color, engine::Color(0, 0, 1, 1));
    EXPECT_EQ(style(5).color, style(3).color);  // the inner colour closed, the outer one is back
    EXPECT_FALSE(style(6).colored);

    const RichText sized = ParseRichText("<size=150%>a</size><size=2em>b</size><size=+6>c</size><size=30>d");
    // Both arguments are 20: 150% gives 30, 2em gives 40, +6 gives 26, and a bare 30 replaces the
    // size outright.
    EXPECT_FLOAT_EQ(sized.styles[sized.chars[0].style].size.Resolve(20, 20), 30);
    EXPECT_FLOAT_EQ(sized.styles[sized.chars[1].style].size.Resolve(20, 20), 40);
    EXPECT_FLOAT_EQ(sized.styles[sized.chars[2].style].size.Resolve(20, 20), 26);
    EXPECT_FLOAT_EQ(sized.styles[sized.chars[3].style].size.Resolve(20, 20), 30);
    // Tags read as plain text when the label does not want them.
    EXPECT_EQ(ParseRichText("<b>x</b>", false).plain, "<b>x</b>");
}

class WidgetsTextLayout : public ::testing::Test {
protected:
    // The called lambda puts both steps into the member's initialiser, so the root is set before
    // the font is asked for.
    engine::render::Font& font = *[] {
        engine::Assets::SetRoot(BRACKENHOLT_TEST_CONTENT);  // the lettering stands beside the content
        return DefaultFont();
    }();
    TextLayout Lay(const char* text, glm::vec2 box, TextAnchor anchor = TextAnchor::UpperLeft, bool wrap = true) {
        TextSettings s;
        s.fontSize = 20;
        s.box = box;
        s.anchor = anchor;
        s.wrap = wrap;
        return LayoutText(ParseRichText(text), font, s);
    }
    // Wrapping is off and the box is 100000 wide, so this is the natural width of one line, the
    // yardstick for the boxes below.
    float Width(const char* text) { return Lay(text, {1e5f, 1e5f}, TextAnchor::UpperLeft, false).size.x; }
};

TEST_F(WidgetsTextLayout, WrapsAtSpacesThenInsideWordsAndAtNewlines) {
    const float two = Width("alpha beta");
    // The 2 units of slack keep rounding from pushing beta down, while gamma still cannot fit.
    const TextLayout l = Lay("alpha beta gamma", {two + 2, 1000});
    EXPECT_EQ(l.lines, 2);
    // Tags and spaces draw nothing: one glyph per visible letter.
    EXPECT_EQ(Lay("<b>alpha</b> <color=red>beta</color>", {1000, 100}).glyphs.size(), 9u);
    // The third word starts the second line, at the left edge, one line lower.
    const PlacedGlyph& g = l.glyphs[9];
    // alpha and beta take glyphs 0 to 8, so glyph 9 opens the second line.
    EXPECT_EQ(g.code, U'g');
    EXPECT_LT(g.min.x, 3);
    // y grows upwards, so the lower line has the smaller baseline.
    EXPECT_NEAR(l.glyphs[0].baseline - g.baseline, font.LineHeight(20), 0.01f);
    EXPECT_LE(l.size.x, two + 2);

    // A word longer than the line breaks between letters and never leaves the box.
    const TextLayout longWord = Lay("Brackenholtbrackenholt", {Width("Bracken"), 1000});
    EXPECT_GE(longWord.lines, 3);
    for (const auto& pg : longWord.glyphs) EXPECT_LE(pg.max.x, Width("Bracken") + 1);
    EXPECT_EQ(Lay("one\n\ntwo", {1000, 1000}).lines, 3);
    EXPECT_EQ(Lay("alpha beta gamma", {10, 1000}, TextAnchor::UpperLeft, false).lines, 1);
}

TEST_F(WidgetsTextLayout, AlignsLinesAndBlockInNineWays) {
    const glm::vec2 box(400, 200);
    const float w = Width("Go");
    for (int a = 0; a < 9; ++a) {
        const TextLayout l = Lay("Go", box, TextAnchor(a));
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const auto& g : l.glyphs) {
            minX = std::min(minX, g.min.x), maxX = std::max(maxX, g.max.x);
            minY = std::min(minY, g.min.y), maxY = std::max(maxY, g.max.y);
        }
        // a % 3 is the column and a / 3 the row, counted from the top left. For a = 5 that is
        // right and middle: left edge at 400 - w, centre at 100.
        const float expectLeft = (a % 3) * (box.x - w) / 2;
        EXPECT_NEAR(minX, expectLeft, 4) << a;
        const float center = (minY + maxY) / 2;
        const float expectCenter = a / 3 == 0 ? box.y - 12 : a / 3 == 1 ? box.y / 2 : 12;
        EXPECT_NEAR(center, expectCenter, 8) << a;
    }
    // A line's own alignment tag wins over the label's.
    const TextLayout mixed = Lay("<align=right>Go</align>", box);
    EXPECT_NEAR(mixed.glyphs.back().max.x, box.x, 3);
}

TEST_F(WidgetsTextLayout, TruncatesOrEllipsisesWhatDoesNotFit) {
    TextSettings s;
    s.fontSize = 20;
    // One and a half lines high, so the first line fits and the second does not.
    s.box = {Width("alpha beta") + 2, font.LineHeight(20) * 1.5f};
    s.overflow = TextOverflow::Truncate;
    const RichText t = ParseRichText("alpha beta gamma delta");
    const TextLayout cut = LayoutText(t, font, s);
    EXPECT_EQ(cut.lines, 1);
    EXPECT_FALSE(cut.fits);
    s.overflow = TextOverflow::Ellipsis;
    const TextLayout dots = LayoutText(t, font, s);
    // The three dots are a single glyph, which has to stay inside the width as well.
    EXPECT_EQ(dots.glyphs.back().code, U'\u2026');
    EXPECT_LE(dots.glyphs.back().max.x, s.box.x + 1);
}
