#pragma once

#include "platform/Colour.h"
#include "shell/LanguageType.h"
#include "ui/UIContext.h"

#include <string>
#include <string_view>
#include <vector>

namespace sl {

class DataManager;
class Node;
class StyledText;
class Text;
class UICanvas;

// The language every text is shown in, and the font and colours of the texts: the language part of
// the data manager (DataManager.Language, LanguageTp, MyTMP_FontAsset, LanguageColor, LoadLanguage,
// SetLanguageFont), kept in the shell beside the screens that use it. Reached through `instance`.
//
// The language follows the device until the player chooses one, which is stored as "DB_language".
// A run may also be given a language of its own (the window's --lang), used and never stored.
class LanguageSettings final {
  public:
    static inline LanguageSettings* instance = nullptr;

    // deviceLocale: the device's locale name (see DeviceLanguage); runLanguage: a column for this run
    // only, or "" (an unknown column is refused with std::invalid_argument).
    LanguageSettings(DataManager& data, std::string deviceLocale, std::string runLanguage = {});
    ~LanguageSettings();
    LanguageSettings(const LanguageSettings&) = delete;
    LanguageSettings& operator=(const LanguageSettings&) = delete;

    // Start-up: the font for styled texts, then the language: the run's own, else the stored choice,
    // else the device's (not stored). Builds LanguageColor.
    void LoadLanguage(std::string font);

    // The column every text is read from.
    std::string Language = "English";
    // The font's language: chooses the font and the per-key styling rows. Stays English whatever the
    // player chooses, so the styling of a text never changes under the player.
    LanguageType LanguageTp = LanguageType::English;
    std::string MyTMP_FontAsset;
    // The ten text colours; callers pick face and outline colours by index.
    std::vector<Colour> LanguageColor;

    // The text of a key in the current language with its marks turned into what they stand for:
    // "<BR>" a line feed, "|" a comma. A key or column the Language table lacks is a DataError.
    std::string GetText(std::string_view key) const;
    static std::string ApplyMarks(std::string text);

    // Plain text: the key's text into the element; a missing element is logged and nothing changes.
    void SetLanguageFont(Text* element, std::string_view key) const;
    // Styled text: font, face and outline colours and outline width, then (when a key is given) the
    // text, then the key's styling row for LanguageTp. Callers pass the style "Public".
    void SetLanguageFont(StyledText* element, Colour face, Colour outline, float outlineWidth,
                         std::string_view key, std::string_view style = "Public") const;

    // The player's choice in the language panel: shown from now on and stored as "DB_language".
    // A name that is not one of the seven columns is refused (false, nothing changes).
    bool ChooseLanguage(std::string_view column);

    // Every label of a subtree that names a language key shows that key again in the current
    // language (a panel redrawn after a change of language).
    void FillTexts(const UICanvas& canvas, Node& node) const;
    // The lookup the panel framework fills its labels with.
    TextSource textSource() const;

    const std::string& deviceLocale() const { return deviceLocale_; }

  private:
    DataManager& data_;
    std::string deviceLocale_;
    std::string runLanguage_;
};

} // namespace sl
