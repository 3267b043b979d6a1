/*
 * Checks line breaking with a fixed-width measure in place of a real font, so each expected break
 * can be worked out by counting characters, and checks the UTF-8 helpers that this counting relies
 * on.
 */
#include "host/render/TextLayout.h"
#include "host/ui/Utf8.h"

#include <gtest/gtest.h>

namespace host {
namespace {

// Every character is 10 pixels wide.
int Measure(std::string_view s) {
    return int(utf8::Count(s)) * 10;
}

TEST(TextLayoutTest, BreaksAsChineseAndLatinTextNeed) {
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    // Width 0 means no wrapping. At 40 the first four characters would fit, but the comma may not
    // start a line, so the character before it moves down too. A space at a break is dropped, an
    // overlong word is cut, and empty text still gives one line.
    const Case cases[] = {
        {"金币不足", 0, {"金币不足"}},
        {"金币不足，无法购买", 50, {"金币不足，", "无法购买"}},
        {"金币不足，无法购买", 40, {"金币不", "足，无法", "购买"}},
        {"hello big world", 90, {"hello big", "world"}},
        {"第一行\n第二行", 100, {"第一行", "第二行"}},
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},
        {"攻击 +120", 50, {"攻击", "+120"}},
        {"", 50, {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(BreakLines(c.text, c.width, Measure), c.lines) << c.text;
}

TEST(Utf8Test, CountsAndRemovesWholeCharacters) {
    std::string s = "礼包a";
    EXPECT_EQ(utf8::Count(s), 3u);
    // Each call must remove a whole character: first the one-byte letter, then all bytes of a
    // Chinese one.
    utf8::PopBack(s);
    utf8::PopBack(s);
    EXPECT_EQ(s, "礼");
    size_t pos = 0;
    EXPECT_EQ(utf8::Next(s, pos), U'礼');
}

}  // namespace
}  // namespace host
