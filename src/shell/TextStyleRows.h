#pragma once

#include "shell/LanguageType.h"

#include <optional>
#include <string_view>

namespace sl {

// What one styling row overrides of a styled text; what it leaves empty stays as the caller set it.
struct TextStyleRow {
    std::optional<float> fontSize;
    std::optional<float> outlineWidth;
    std::optional<float> characterSpacing;
    std::optional<float> lineSpacing;
};

// The per-key styling of styled texts: some texts look better with their own size, outline or
// spacing in the font of a given language. A row is chosen by the text key and the font's language
// (LanguageTp); keys beginning "Level_Type_" or "LOADINGTEXT" share the row of that prefix.
struct TextStyleRows {
    // The row for (key, language), or nullptr when that pair keeps what the caller set.
    static const TextStyleRow* find(std::string_view key, LanguageType language);
};

} // namespace sl
