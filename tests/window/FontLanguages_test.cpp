// The window's fonts against the game's own texts: every language column of the shipped table.
#include "SdlFixture.h"
#include "data/DataTable.h"
#include "platform/Node.h"
#include "platform/Resources.h"

#include <map>
#include <set>

namespace sl::test {
namespace {

using FontLanguagesTest = SdlFixture;

// Pads to at least four hex digits and lets longer values grow: 0x41 gives U+0041, 0x1F36C gives
// U+1F36C. Even eight digits fit the 16-byte buffer.
std::string hex(char32_t c) {
    char out[16];
    std::snprintf(out, sizeof out, "U+%04X", static_cast<unsigned>(c));
    return out;
}

TEST_F(FontLanguagesTest, EveryTextOfEveryLanguageHasAGlyphForEachCharacterInTheFaceChosenForIt) {
    const Resources resources(SUGARLANE_TEST_DATA_DIR);
    const DataTable table = DataTable::parse(resources.readText("Data/Language"), "Data/Language");
    // The key column plus the seven languages named below make eight.
    ASSERT_GE(table.columns().size(), 8u);
    std::map<std::string, std::set<FontBook::Face>> facesByLanguage;
    int checked = 0;
    for (const DataRow& row : table) {
        for (const auto& [language, text] : row) {
            if (language == table.columns().front())
                continue; // the key column
            // One face is chosen for the whole text, so that single face has to provide every
            // character in it, including Latin letters inside a CJK text.
            const FontBook::Face face = fonts->faceFor(text);
            facesByLanguage[language].insert(face);
            for (char32_t c : FontBook::decodeUtf8(text)) {
                if (!FontBook::needsGlyph(c))
                    continue;
                // Counts just the characters that need a glyph; the check after the loops then
                // fails if the table yielded too little text to prove anything.
                ++checked;
                EXPECT_TRUE(fonts->provides(face, c)) << row.key() << " in " << language << ": no glyph for "
                                                      << hex(c) << " in \"" << text << "\"";
            }
        }
    }
    EXPECT_GT(checked, 1000);
    // Latin languages stay in the Latin face; the CJK ones need the CJK face for most texts.
    for (const char* latin : {"English", "French", "German"})
        EXPECT_EQ(facesByLanguage[latin], std::set{FontBook::Face::Latin}) << latin;
    // One text in the CJK face is enough here, while the Latin languages above must match the set
    // exactly. A language absent from the table gets an empty set from operator[] and fails either
    // check.
    for (const char* cjk : {"Simplified_Chinese", "Traditional_Chinese", "Japanese", "Korean"})
        EXPECT_TRUE(facesByLanguage[cjk].contains(FontBook::Face::Cjk)) << cjk;
}

TEST_F(FontLanguagesTest, OneTextOfEachLanguageIsDrawnForPeopleToLookAt) {
    const Resources resources(SUGARLANE_TEST_DATA_DIR);
    const DataTable table = DataTable::parse(resources.readText("Data/Language"), "Data/Language");
    Node canvas("canvas");
    canvas.space = NodeSpace::Canvas;
    float y = 400;
    for (const std::string& language : table.columns()) {
        if (language == table.columns().front())
            continue;
        // Two keys for seven languages give up to 14 lines, from y = 400 down to 400 - 13 * 64 =
        // -432. An empty text is skipped before y moves, so it leaves no gap.
        for (const char* key : {"Game_Interface_Moves", "Hint_Explain_Jam"}) {
            const std::string text = table.get(key, language);
            if (text.empty())
                continue;
            Node& line = canvas.createChild(language);
            line.position = {0, y, 0};
            line.text = language + ": " + text;
            line.textSize = 22;
            y -= 64;
        }
    }
    renderer->setRectSize([](const Node&) { return Vec2{520, 0}; }); // long texts wrap at 520 pixels
    renderer->beginFrame();
    renderer->draw(canvas);
    renderer->endFrame();
    // The bound is below the possible 14 because empty texts add no line.
    EXPECT_GE(renderer->stats().texts, 7);
    saveScreenshot("texts_every_language");
}

} // namespace
} // namespace sl::test
