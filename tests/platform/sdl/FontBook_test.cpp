/*
 * Checks how a string picks its font face, a single Hangul or Han character being enough for Cjk,
 * and how UTF-8 bytes become code points.
 */
#include "SdlFixture.h"

#include <string>

namespace sl::test {
namespace {

using FontBookTest = SdlFixture;

TEST_F(FontBookTest, FaceIsChosenPerStringByItsCharacters) {
    EXPECT_EQ(fonts->faceFor("Moves"), FontBook::Face::Latin);
    EXPECT_EQ(fonts->faceFor("Züge, coups à jouer"), FontBook::Face::Latin);
    EXPECT_EQ(fonts->faceFor("步数"), FontBook::Face::Cjk);
    EXPECT_EQ(fonts->faceFor("이동"), FontBook::Face::Cjk);
    EXPECT_EQ(fonts->faceFor("Level 3 手数"), FontBook::Face::Cjk); // one string, one face
    EXPECT_EQ(fonts->faceFor(""), FontBook::Face::Latin);
}

TEST(FontBookUtf8, DecodesCharactersAndReplacesBrokenBytes) {
    EXPECT_EQ(FontBook::decodeUtf8("A\xC3\xBC\xE6\xAD\xA5\xF0\x9F\x8D\xAC"), std::u32string(U"Aü步🍬"));
    EXPECT_EQ(FontBook::decodeUtf8("a\xFFz"), std::u32string(U"a\uFFFDz"));
    // Each stranded byte gets its own U+FFFD, so two bytes give two marks.
    EXPECT_EQ(FontBook::decodeUtf8("\xE6\xAD"), std::u32string(U"\uFFFD\uFFFD")); // cut short at the end
    // The bracket cannot continue the sequence C3 opens, so it survives as itself.
    EXPECT_EQ(FontBook::decodeUtf8("\xC3("), std::u32string(U"\uFFFD("));
    EXPECT_FALSE(FontBook::needsGlyph(U'\n'));
    EXPECT_TRUE(FontBook::needsGlyph(U' '));
}

} // namespace
} // namespace sl::test
