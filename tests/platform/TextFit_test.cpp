#include "platform/TextFit.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sl::test {
namespace {

std::size_t characterCount(std::string_view utf8) {
    std::size_t n = 0;
    for (char c : utf8)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// A made-up monospaced font: every character is half the size wide, a line is the size high and
// lines stand two pixels apart.
const TextFit::Font kFont{
    .width = [](std::string_view line,
                int size) { return static_cast<int>(characterCount(line)) * size / 2; },
    .lineHeight = [](int size) { return size; },
    .lineSkip = [](int size) { return size + 2; },
};

using Lines = std::vector<std::string>;

TEST(TextFit, WrapsAtSpacesAndBetweenCjkCharactersButNeverBeforeClosingPunctuation) {
    struct Case {
        const char* text;
        int width;
        Lines lines;
    };
    const Case cases[] = {
        // At size 8 a character is 4 pixels wide: five to a line of 20.
        {"ab cd ef", 20, {"ab cd", "ef"}},
        // The French space before "!" does not leave the mark alone on a line.
        {"en 26 coups !", 28, {"en 26", "coups !"}},
        {"一二三四五六", 12, {"一二三", "四五六"}},
        // "！" and "，" stay with the character before them.
        {"一二，三四！", 12, {"一二，", "三四！"}},
        {"一二三，四！", 12, {"一二", "三，", "四！"}},
        // Line feeds always break, and a blank line stays.
        {"ab\n\ncd", 100, {"ab", "", "cd"}},
    };
    for (const Case& c : cases) {
        bool overflow = true;
        EXPECT_EQ(TextFit::Wrap(c.text, c.width, 8, kFont, false, overflow), c.lines) << c.text;
        EXPECT_FALSE(overflow) << c.text;
    }
}

TEST(TextFit, AWideTextIsSetSmallerBeforeAnythingIsCut) {
    // "New element!" is 12 characters: 240 pixels at size 40, in a one-line box 200 × 50.
    const TextFit::Result fitted = TextFit::Fit("New element!", 200, 50, 40, 20, kFont);
    EXPECT_EQ(fitted.lines, Lines{"New element!"});
    EXPECT_EQ(fitted.pixelSize, 33); // the largest size whose 12 characters take at most 200 pixels
    EXPECT_TRUE(fitted.shrunk);
    EXPECT_FALSE(fitted.cut);
    EXPECT_LE(fitted.width, 200);
    EXPECT_LE(fitted.height, 50);

    // Room for two lines: it wraps at its own size first.
    const TextFit::Result wrapped = TextFit::Fit("New element!", 200, 90, 40, 20, kFont);
    EXPECT_EQ(wrapped.lines, (Lines{"New", "element!"}));
    EXPECT_EQ(wrapped.pixelSize, 40);
    EXPECT_FALSE(wrapped.shrunk);
}

TEST(TextFit, AtTheLeastSizeWordsBreakAndTheLastLineThatFitsEndsInAnEllipsis) {
    // Size 10: five characters to a line of 25 pixels, two lines in 22 pixels.
    const TextFit::Result cut = TextFit::Fit("aaaa bbbb cccc dddd", 25, 22, 20, 10, kFont);
    EXPECT_EQ(cut.pixelSize, 10);
    EXPECT_TRUE(cut.cut);
    EXPECT_EQ(cut.lines, (Lines{"aaaa", "bbbb\u2026"}));
    EXPECT_LE(cut.height, 22);

    // A word wider than the box by itself is broken between its characters.
    const TextFit::Result broken = TextFit::Fit("Lebenselixier", 25, 100, 10, 10, kFont);
    EXPECT_EQ(broken.lines, (Lines{"Leben", "selix", "ier"}));
    EXPECT_FALSE(broken.cut);
    EXPECT_LE(broken.width, 25);
}

TEST(TextFit, TheLeastSizeIsAShareOfTheSizeWithAFloorUnlessTheTextGivesItsOwn) {
    EXPECT_FLOAT_EQ(TextFit::LeastSize(50, 0), 30);
    EXPECT_FLOAT_EQ(TextFit::LeastSize(20, 0), TextFit::kLeastSize);
    EXPECT_FLOAT_EQ(TextFit::LeastSize(10, 0), 10); // never above the size itself
    EXPECT_FLOAT_EQ(TextFit::LeastSize(50, 22), 22);
}

} // namespace
} // namespace sl::test
