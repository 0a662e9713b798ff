/*
 * Checks rich-text markup parsing and the UTF-8 helpers it leans on. Each markup string is parsed
 * against one base style, and the resulting runs are compared in order with a table; run text is
 * encoded back to UTF-8 first, so the table can use ordinary literals. The other tests cover
 * stripping tags and counting, cutting and round-tripping code points.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

#include "engine/ui/utf8.h"

namespace engine::ui {
namespace {

struct Expected {
    std::string text;
    Color color;
    bool bold;
    bool italic;
    float size;
};

// A percentage size scales the base size, so 40% of 20 gives 8, while a bare number such as 30
// replaces it. An eight-digit colour ends in alpha: 0x80 is 128, hence 128 / 255. A closing tag
// that does not match the open one stays in the text, and an unclosed tag styles everything up to
// the end.
TEST(RichText, ParsesTheTagSet) {
    const Color base = Color::Black();
    const Color purple(128 / 255.0f, 0, 128 / 255.0f, 1);
    const Color red(1, 0, 0, 1);
    const Color half(1, 0, 0, 128 / 255.0f);
    struct Case {
        const char* markup;
        std::vector<Expected> runs;
    };
    const Case cases[] = {
        {"plain", {{"plain", base, false, false, 20}}},
        {"<color=purple>Tickrush</color>", {{"Tickrush", purple, false, false, 20}}},
        {"a<b>b</b>c", {{"a", base, false, false, 20}, {"b", base, true, false, 20}, {"c", base, false, false, 20}}},
        {"<i>x</i>", {{"x", base, false, true, 20}}},
        {"<color=#ff0000>r</color><color=#FF000080>h</color>",
         {{"r", red, false, false, 20}, {"h", half, false, false, 20}}},
        {"<size=40%>small</size>big", {{"small", base, false, false, 8}, {"big", base, false, false, 20}}},
        {"<size=30>x</size>", {{"x", base, false, false, 30}}},
        {"<b><color=red>both</color> bold</b>",
         {{"both", red, true, false, 20}, {" bold", base, true, false, 20}}},
        {"<color=\"red\">q</color>", {{"q", red, false, false, 20}}},
        {"<b>open to the end", {{"open to the end", base, true, false, 20}}},
        // Not tags of the set: kept as written.
        {"<u>u</u>", {{"<u>u</u>", base, false, false, 20}}},
        {"<color=nocolour>z</color>", {{"<color=nocolour>z</color>", base, false, false, 20}}},
        {"<b>x</i>", {{"x</i>", base, true, false, 20}}},
        {"1 < 2 > 0", {{"1 < 2 > 0", base, false, false, 20}}},
        {"<size=abc>y", {{"<size=abc>y", base, false, false, 20}}},
        {"ñ<b>ú</b>", {{"ñ", base, false, false, 20}, {"ú", base, true, false, 20}}},
    };
    TextRun b;
    b.color = base;
    b.size = 20;
    for (const Case& c : cases) {
        auto runs = RichText::Parse(c.markup, b);
        // The run counts must agree before the loop indexes both lists; a mismatch ends the whole
        // test here, so later rows are not tried.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.markup;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const Expected& e = c.runs[i];
            EXPECT_EQ(Utf8::Encode(runs[i].text), e.text) << c.markup << " run " << i;
            EXPECT_EQ(runs[i].color, e.color) << c.markup << " run " << i;
            EXPECT_EQ(runs[i].bold, e.bold) << c.markup << " run " << i;
            EXPECT_EQ(runs[i].italic, e.italic) << c.markup << " run " << i;
            EXPECT_FLOAT_EQ(runs[i].size, e.size) << c.markup << " run " << i;
        }
    }
}

TEST(RichText, StripKeepsOnlyWhatIsShown) {
    EXPECT_EQ(RichText::Strip("<color=purple>Tickrush</color> <b>now</b>"), "Tickrush now");
    EXPECT_EQ(RichText::Strip("<size=60%>a</size><u>b</u>"), "a<u>b</u>");
}

TEST(Utf8, CountsAndCutsCodePoints) {
    EXPECT_EQ(Utf8::CodePointCount("ñandú"), 5);
    // The length is in code points, not bytes: these three take four bytes, because ñ needs two.
    EXPECT_EQ(Utf8::Prefix("ñandú", 3), "ñan");
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xFF escape.
    EXPECT_EQ(Utf8::CodePointCount("a\xFF" "b"), 3) << "an invalid byte counts as one";
    EXPECT_EQ(Utf8::Encode(Utf8::Decode("日本")), "日本");
}

}  // namespace
}  // namespace engine::ui
