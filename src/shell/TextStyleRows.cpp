/*
 * Looks up the styling that a text key gets in a given language from a fixed table. find walks the
 * rows in order and returns the first whose key matches and whose font group serves the language.
 * A key can have separate English and Chinese rows, so a match on the key alone does not end the
 * search. Adding a style means adding a row; where two rows could both apply, the earlier one
 * wins.
 */
#include "shell/TextStyleRows.h"

#include <array>

namespace sl {

namespace {

// Which fonts a row serves: the English one, the two Chinese ones, or all of them.
enum class Fonts { English, Chinese, All };

// One table line: `row` lists size, outline width, character spacing and line spacing in that
// order. An empty `{}` leaves the caller's value, whereas 0.f would override it with zero.
struct Entry {
    std::string_view key;
    // True compares only the start of the text key, false the whole of it. "Setting_Connect" is
    // exact, so it does not catch "Setting_ConnectOut", which has a row of its own.
    bool prefix;
    Fonts fonts;
    TextStyleRow row;
};

// English is the font every run uses; the Chinese rows keep the wide glyphs of a Chinese font apart.
const std::array kRows{
    Entry{"Game_Interface_Pause", false, Fonts::English, {60.f, 0.3f, {}, {}}},
    Entry{"Game_Interface_Pause", false, Fonts::Chinese, {60.f, 0.083f, 8.f, {}}},
    Entry{"Common_Start", false, Fonts::English, {48.f, 0.3f, {}, {}}},
    Entry{"Common_Start", false, Fonts::Chinese, {48.f, 0.1f, 6.f, {}}},
    Entry{"Game_Interface_Moves", false, Fonts::English, {25.f, 0.4f, {}, {}}},
    Entry{"Game_Interface_Moves", false, Fonts::Chinese, {28.f, 0.2f, 2.f, {}}},
    Entry{"Game_Interface_Reset", false, Fonts::English, {40.f, 0.3f, {}, {}}},
    Entry{"Game_Interface_Quit", false, Fonts::English, {40.f, 0.3f, {}, {}}},
    Entry{"Setting_Connect", false, Fonts::English, {34.f, 0.25f, {}, {}}},
    Entry{"Setting_ConnectOut", false, Fonts::English, {30.f, 0.25f, {}, {}}},
    Entry{"Setting_Music", false, Fonts::English, {36.f, 0.25f, {}, {}}},
    Entry{"Setting_Sound", false, Fonts::English, {36.f, 0.25f, {}, {}}},
    Entry{"Setting_On", false, Fonts::English, {30.f, 0.3f, {}, {}}},
    Entry{"Setting_Off", false, Fonts::English, {30.f, 0.3f, {}, {}}},
    Entry{"Setting_Set", false, Fonts::English, {56.f, 0.3f, {}, {}}},
    Entry{"Setting_Set", false, Fonts::Chinese, {56.f, 0.1f, 8.f, {}}},
    Entry{"Level_Interface_Level", false, Fonts::English, {52.f, 0.3f, {}, {}}},
    Entry{"Level_Type_", true, Fonts::English, {30.f, 0.2f, {}, -6.f}},
    Entry{"Level_Type_", true, Fonts::Chinese, {30.f, 0.1f, 2.f, 4.f}},
    Entry{"LOADINGTEXT", true, Fonts::English, {32.f, 0.2f, {}, -4.f}},
    Entry{"LOADINGTEXT", true, Fonts::Chinese, {32.f, 0.1f, 2.f, 4.f}},
    Entry{"Win_InterFace_Score", false, Fonts::English, {34.f, 0.25f, {}, {}}},
    Entry{"Win_InterFace_HighScore", false, Fonts::English, {30.f, 0.25f, {}, {}}},
    Entry{"Win_InterFace_Next", false, Fonts::English, {42.f, 0.3f, {}, {}}},
    Entry{"Win_InterFace_Share", false, Fonts::English, {42.f, 0.3f, {}, {}}},
    Entry{"Fail_InterFace_Restart", false, Fonts::English, {42.f, 0.3f, {}, {}}},
    Entry{"SKILLREMARK", false, Fonts::English, {28.f, 0.15f, {}, -4.f}},
    Entry{"SKILLBUYTITLE", false, Fonts::English, {48.f, 0.3f, {}, {}}},
    Entry{"MessageTitle", false, Fonts::English, {52.f, 0.3f, {}, {}}},
    Entry{"CELEBRATION", false, Fonts::All, {64.f, 0.35f, 4.f, {}}},
    Entry{"BUY_MOVE_TITLE", false, Fonts::English, {46.f, 0.3f, {}, {}}},
    Entry{"Public", false, Fonts::English, {36.f, 0.25f, {}, {}}},
};

// Languages other than English and the two Chinese ones are served by `All` rows alone.
bool serves(Fonts fonts, LanguageType language) {
    switch (fonts) {
    case Fonts::English:
        return language == LanguageType::English;
    case Fonts::Chinese:
        return language == LanguageType::Simplified_Chinese || language == LanguageType::Traditional_Chinese;
    case Fonts::All:
        return true;
    }
    // Reached only by a value outside the three enumerators.
    return false;
}

} // namespace

const TextStyleRow* TextStyleRows::find(std::string_view key, LanguageType language) {
    // For "Level_Type_3" in Simplified_Chinese, the English row matches the key but does not serve
    // the language, so the loop goes on to the Chinese row: size 30, outline 0.1, spacings 2 and
    // 4.
    for (const Entry& entry : kRows) {
        const bool matches = entry.prefix ? key.starts_with(entry.key) : key == entry.key;
        if (matches && serves(entry.fonts, language))
            return &entry.row;
    }
    // Also the result for a key that has rows, but none for this language: "Setting_Music" in
    // Chinese ends here.
    return nullptr;
}

} // namespace sl
