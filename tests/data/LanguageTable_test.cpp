/*
 * Checks the shipped language table against itself and against the texts the game and other tables
 * ask for. Each test reads the tables it needs afresh from the test data directory, so no state
 * passes between tests. Some tests walk the filled rows and compare each language's text with the
 * English one, for blanks, copied text, placeholders and marks. Others build lists of keys, by
 * hand or from the columns of other tables, and look each key up. Failures mostly use EXPECT, so
 * one run reports many bad rows together.
 */
#include "data/DataTable.h"
#include "platform/Resources.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace sl {
namespace {

// The order matters: the header test expects exactly these columns, in this order, after "key".
// The other tests use the names to look up columns.
const std::vector<std::string> kLanguages{
    "Simplified_Chinese", "English", "Traditional_Chinese", "Korean", "French", "Japanese", "German"};

// The same "Data/" path serves to find the text and as the name handed to the parser. The table is
// returned by value, so the caller owns it.
DataTable shippedTable(const std::string& name) {
    return DataTable::parse(Resources(SUGARLANE_TEST_DATA_DIR).readText("Data/" + name), "Data/" + name);
}

// The rows that carry texts: every row but the empty one the file's final line feed leaves.
std::vector<const DataRow*> textRows(const DataTable& table) {
    // These pointers lead into the caller's table, which must outlive them. That is why the tests
    // hold the table in a local variable; passing a temporary straight in would leave the pointers
    // dangling.
    std::vector<const DataRow*> rows;
    for (const DataRow& row : table) {
        if (!row.key().empty())
            rows.push_back(&row);
    }
    return rows;
}

// Searches from the start again after each removal, so a match formed by joining the two sides
// goes too: "%%ss" becomes "%s" and then "". The part must not be empty, as an empty one is found
// at 0 forever.
void eraseAll(std::string& text, std::string_view part) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part))
        text.erase(at, part.size());
}

// True when a text holds a word to translate: anything but placeholders, marks, the game's name,
// digits, punctuation and blanks. Such texts may read the same in every language.
bool needsTranslation(std::string text) {
    // These parts hold letters themselves and would otherwise count as words. "%s/%s" shrinks to
    // "/" and needs no translation. The match is by exact case, so "<br>" keeps its letters and
    // still counts.
    for (std::string_view part : {"%s", "<BR>", "BR", "Sugarlane"})
        eraseAll(text, part);
    // The bytes are taken as unsigned because with a signed char the test against 0x80 could never
    // be true. Any byte outside ASCII counts as a word, even one that belongs to a punctuation
    // mark.
    for (unsigned char c : text) {
        if (c >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            return true;
    }
    return false;
}

// Counts matches that don't overlap, stepping past each one found: "aa" occurs once in "aaa". The
// part must not be empty, or the search would stay in place and never end.
std::size_t count(std::string_view text, std::string_view part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// Texts the game reads straight from the table rather than through the text setter, so the setter's
// marks would show as they stand.
bool readDirectly(std::string_view key) {
    for (std::string_view prefix :
         {"Level_Type_", "Level_Interface_Level", "Gold_Less", "SkillOpenRemark", "BeibaiName",
          "BeibaiRemark", "Challenge_Task_", "Praise_", "Infinite strength", "Your strength is full"}) {
        // Only the start of the key is compared, so "BeibaiName" covers BeibaiName1 as well as
        // BeibaiName101.
        if (key.starts_with(prefix))
            return true;
    }
    return false;
}

TEST(LanguageTable, HeaderHasTheSevenLanguagesInOrder) {
    std::vector<std::string> want{"key"};
    want.insert(want.end(), kLanguages.begin(), kLanguages.end());
    EXPECT_EQ(shippedTable("Language").columns(), want);
}

TEST(LanguageTable, EveryKeyHasAFilledTrimmedTextInEveryLanguage) {
    DataTable table = shippedTable("Language");
    // Without a lower bound, a table that came back empty would pass the loop below without
    // checking anything.
    ASSERT_GT(textRows(table).size(), 100u);
    for (const DataRow* row : textRows(table)) {
        EXPECT_EQ(row->key().find_first_of("\t\r"), std::string::npos) << row->key();
        for (const std::string& language : kLanguages) {
            const std::string* text = row->find(language);
            // Has to be an ASSERT, since the lines below dereference the pointer.
            ASSERT_NE(text, nullptr) << row->key() << " has no " << language << " column";
            EXPECT_FALSE(text->empty()) << row->key() << " [" << language << "]";
            EXPECT_EQ(text->find_first_of("\t\r"), std::string::npos)
                << row->key() << " [" << language << "]";
            // The check for emptiness above doesn't stop the test, and front() and back() are
            // undefined on an empty string.
            if (!text->empty()) {
                EXPECT_NE(text->front(), ' ') << row->key() << " [" << language << "]";
                EXPECT_NE(text->back(), ' ') << row->key() << " [" << language << "]";
            }
        }
    }
}

TEST(LanguageTable, OtherLanguagesAreTranslatedNotCopiedFromEnglish) {
    DataTable table = shippedTable("Language");
    for (const DataRow* row : textRows(table)) {
        const std::string english = row->get("English");
        if (!needsTranslation(english))
            continue;
        for (const std::string& language : kLanguages) {
            if (language == "English")
                continue;
            // Compares whole texts, so a text that is only partly translated still passes.
            EXPECT_NE(row->get(language), english) << row->key() << " [" << language << "] is English";
        }
    }
}

TEST(LanguageTable, TranslationsKeepThePlaceholdersAndMarksOfTheEnglishText) {
    DataTable table = shippedTable("Language");
    for (const DataRow* row : textRows(table)) {
        const std::string english = row->get("English");
        // English is included on purpose: its placeholder counts trivially match themselves, but
        // the bracket and direct-read checks below apply to it as well.
        for (const std::string& language : kLanguages) {
            const std::string text = row->get(language);
            const std::string where = row->key() + " [" + language + "]";
            // Only the number of placeholders is compared, not where they stand in the sentence.
            EXPECT_EQ(count(text, "%s"), count(english, "%s")) << where;
            EXPECT_EQ(count(text, "<BR>"), count(english, "<BR>")) << where;
            // "<" and ">" only ever belong to the line-break mark; "<br>" or "<BR" is a typing slip.
            EXPECT_EQ(count(text, "<"), count(text, "<BR>")) << where;
            EXPECT_EQ(count(text, ">"), count(text, "<BR>")) << where;
            if (readDirectly(row->key())) {
                EXPECT_EQ(count(text, "<BR>"), 0u) << where << " is read without the line-break mark";
                EXPECT_EQ(count(text, "|"), 0u) << where << " is read without the comma mark";
            }
        }
    }
}

TEST(LanguageTable, HasEveryTextTheGameShows) {
    std::vector<std::string> keys{
        // level display, level panel, ready banner, hints
        "Game_Interface_Moves", "Game_Interface_Pause", "Game_Interface_Reset", "Game_Interface_Quit",
        "text_Resume", "Level_Interface_Level", "Win_InterFace_Next", "Win_InterFace_Score",
        "Win_InterFace_HighScore", "Win_InterFace_Share", "CELEBRATION", "Common_Start", "PLAY_UNLOCK",
        "Hint_Title", "Hint_OK",
        // pause, leaving, quitting
        "ExitTitle", "ExitUIRemark1", "ExitUIRemark2", "ExitUIConBtn", "ExitUISureBtn", "GameQuit_title",
        "GameQuit_Center", "GameQuit_Quit", "GameQuit_keep",
        // out of moves, lose, win
        "BUY_MOVE_TITLE", "BUY_MOVE_TEXT", "BUY_MOVE_TEXT_Only1", "BUY_MOVE_TEXT_Only2",
        "BUY_MOVE_Lose2Text1", "BUY_MOVE_TEXT_FreeMoves", "LOSE_SHOW_TEXT", "Fail_InterFace_Restart",
        "FREE_BOOSTER_TEXT", "UNLOOK_BTN", "FreeDropsUITitle", "FreeDropsUIBtn",
        // boosters, lives, gold
        "SKILLBUYTITLE", "SKILLREMARK", "BuyLives_Title", "BuyLives_Title2", "Game_freeText", "Lives_Full",
        "Infinite strength", "Your strength is full", "Gold_Less", "Shop_Title",
        // sign-in, wheel, tasks, video rewards
        "Sign", "Sign_In", "Lottery_title1", "Lottery_title2", "Lottery_title3", "Lottery_Free",
        "Lottery_Stop", "Challenge_Title", "Challenge_objtitle", "AwardCatalogue_Title",
        "AwardCatalogue_Introduce",
        // settings, language, messages, loading
        "Setting_Set", "Setting_Music", "Setting_Sound", "Setting_On", "Setting_Off", "Setting_Connect",
        "Setting_ConnectOut", "Language_Title", "MessageTitle", "LOADINGTEXT", "Level_Type_8_Banner"};
    // Appends prefix plus number to keys, which it holds by reference. A bare key such as
    // "SKILLREMARK" is separate from its numbered family and has to be listed above by itself.
    auto family = [&keys](const std::string& prefix, std::initializer_list<int> numbers) {
        for (int n : numbers)
            keys.push_back(prefix + std::to_string(n));
    };
    family("Level_Type_", {1, 2, 3, 4, 5, 6, 7, 8, 9});
    family("LOADINGTEXT", {1, 2, 3, 4});
    family("SKILLREMARK", {1, 2, 3, 4, 5});
    family("SkillOpenRemark", {1, 2, 3, 4, 5});
    family("Sign_Day", {1, 2, 3, 4, 5, 6, 7});
    // Backpack items: every reward item, and the time-limited boosters as 100 + booster number.
    for (const char* prefix : {"BeibaiName", "BeibaiRemark"})
        family(prefix,
               {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 101, 102, 103, 104, 105, 109, 110, 111});
    // The explicit std::string in the loop body is needed, because two C string pointers can't be
    // joined with +.
    for (const char* kind :
         {"pass", "pass3", "start", "usegb", "killlv", "killhong", "killhuang", "killqkl", "killbg", "killxg",
          "killtz", "skill", "usecai", "createcai", "useskill", "uselove"})
        keys.push_back(std::string("Challenge_Task_") + kind);

    DataTable table = shippedTable("Language");
    for (const std::string& key : keys)
        EXPECT_TRUE(table.has(key)) << key;
}

// Keeps empty parts: "a|b" gives "a" and "b", "a|" gives "a" and "", and an empty list gives one
// empty part rather than none. A stray bar therefore shows up as a lookup of the empty key.
std::vector<std::string> splitAtBars(const std::string& list) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (auto at = list.find('|'); at != std::string::npos; at = list.find('|', start)) {
        parts.push_back(list.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(list.substr(start));
    return parts;
}

// Other tables name texts by their language key: hint explanations, task titles, offer names, and the
// goal text of every level kind the level list uses.
TEST(LanguageTable, HasEveryTextTheOtherTablesName) {
    DataTable language = shippedTable("Language");
    auto expectText = [&language](const std::string& table, const std::string& row, const std::string& key) {
        EXPECT_TRUE(language.has(key)) << table << " " << row << " names the text \"" << key << "\"";
    };
    // The temporary table lives until the loop ends because it is the range expression itself.
    // Calling a member on it there could end its life too early.
    for (const DataRow& row : shippedTable("GameGuide")) {
        if (!row.key().empty()) {
            // Explain may name several texts, split by bars; the columns read from the other
            // tables below are taken as one key each.
            for (const std::string& key : splitAtBars(row.get("Explain")))
                expectText("GameGuide", row.key(), key);
        }
    }
    for (const DataRow& row : shippedTable("Challenge")) {
        if (!row.key().empty())
            expectText("Challenge", row.key(), row.get("title"));
    }
    for (const DataRow& row : shippedTable("BuyDaoJuGoogle")) {
        if (!row.key().empty()) {
            expectText("BuyDaoJuGoogle", row.key(), row.get("bname"));
            expectText("BuyDaoJuGoogle", row.key(), row.get("intro"));
        }
    }
    // The key is built from the row's type: type 3 asks for "Level_Type_3". Many rows may share a
    // type, so one missing text can be reported many times.
    for (const DataRow& row : shippedTable("levelSelect")) {
        if (!row.key().empty())
            expectText("levelSelect", row.key(), "Level_Type_" + row.get("type"));
    }
}

} // namespace
} // namespace sl
