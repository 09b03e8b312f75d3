/*
 * Decides which column of the language table is shown and puts its texts and styling into the text
 * elements. LoadLanguage must run before styled texts are filled, since it sets the font name and
 * the colour list as well as the column. Each lookup goes through GetText, which reads the column
 * held in Language at that moment, so a change of language affects later lookups only; labels
 * already on screen keep their text until FillTexts walks over them.
 */
#include "shell/LanguageSettings.h"

#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "platform/DataError.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "shell/DeviceLanguage.h"
#include "shell/StyledText.h"
#include "shell/TextStyleRows.h"
#include "ui/Text.h"
#include "ui/UICanvas.h"

#include <stdexcept>

namespace sl {

namespace {

constexpr const char* kLanguageTable = "Data/Language";

// The search resumes after the inserted text, so a replacement is never scanned again. The mark
// must not be empty, as an empty one is found at every position and the loop would not end.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::vector<Colour> textColours() {
    return {{255, 255, 255}, {42, 108, 175}, {5, 120, 60}, {119, 59, 19}, {238, 165, 81},
            {94, 207, 64},   {143, 95, 36},  {93, 39, 22}, {147, 70, 19}, {162, 82, 23}};
}

} // namespace

// The run's language is checked before the object registers itself: a refused name throws while
// the shared pointer is still untouched, so it cannot be left pointing at an object that was never
// finished.
LanguageSettings::LanguageSettings(DataManager& data, std::string deviceLocale, std::string runLanguage)
    : data_(data), deviceLocale_(std::move(deviceLocale)), runLanguage_(std::move(runLanguage)) {
    if (!runLanguage_.empty() && !parseLanguageColumn(runLanguage_))
        throw std::invalid_argument("unknown language \"" + runLanguage_ +
                                    "\" (one of Simplified_Chinese, English, Traditional_Chinese, Korean, "
                                    "French, Japanese, German)");
    if (!instance)
        instance = this;
}

// Only the registered object clears the pointer; a second one made while the first lives leaves it
// alone.
LanguageSettings::~LanguageSettings() {
    if (instance == this)
        instance = nullptr;
}

void LanguageSettings::LoadLanguage(std::string font) {
    MyTMP_FontAsset = std::move(font);
    std::string chosen = runLanguage_;
    // The run's language needs no check here, because the constructor already refused unknown
    // names.
    if (chosen.empty() && data_.hasDB()) {
        chosen = data_.GetDBKey(DbKeys::DB_language, "");
        // A save edited by hand must not leave every text of the game unreadable.
        if (!chosen.empty() && !parseLanguageColumn(chosen)) {
            Log::get().warn(
                "the saved language \"{}\" is not one of the game's languages; the device's is used", chosen);
            chosen.clear();
        }
    }
    if (chosen.empty())
        chosen = languageColumn(DeviceLanguage::columnFor(deviceLocale_));
    Language = chosen;
    LanguageColor = textColours();
}

// For example "a<BR>b|c" becomes "a", a line feed, then "b,c".
std::string LanguageSettings::ApplyMarks(std::string text) {
    replaceAll(text, "<BR>", "\n");
    if (text.find('|') != std::string::npos)
        replaceAll(text, "|", ",");
    return text;
}

// The row is found by key and the cell by column, each with its own error, so the message tells a
// missing key from a missing translation.
std::string LanguageSettings::GetText(std::string_view key) const {
    const DataRow* row = data_.dDataLanguage.find(key);
    if (!row)
        throw DataError(kLanguageTable, "key " + std::string(key), "no such text");
    const std::string* value = row->find(Language);
    if (!value)
        throw DataError(kLanguageTable, "key " + std::string(key), "no text in the column " + Language);
    return ApplyMarks(*value);
}

void LanguageSettings::SetLanguageFont(Text* element, std::string_view key) const {
    if (!element) {
        Log::get().error("   err SetLanguageFont key={}", key);
        return;
    }
    element->setText(GetText(key));
}

void LanguageSettings::SetLanguageFont(StyledText* element, Colour face, Colour outline, float outlineWidth,
                                       std::string_view key, std::string_view style) const {
    (void)style; // every text of the game is styled "Public"
    if (!element) {
        Log::get().error("   err SetLanguageFont key={}", key);
        return;
    }
    Text& text = element->text();
    element->font = MyTMP_FontAsset;
    text.setColor(face);
    element->outlineColor = outline;
    element->outlineWidth = outlineWidth;
    // An empty key restyles the element and leaves its text as it is.
    if (key.empty())
        return;
    text.setText(GetText(key));
    // The row is applied last so that its outline width wins over the one passed in. A value the
    // row lacks leaves the element's own setting in place.
    if (const TextStyleRow* row = TextStyleRows::find(key, LanguageTp)) {
        if (row->fontSize)
            text.setFontSize(*row->fontSize);
        if (row->outlineWidth)
            element->outlineWidth = *row->outlineWidth;
        if (row->characterSpacing)
            element->characterSpacing = *row->characterSpacing;
        if (row->lineSpacing)
            element->lineSpacing = *row->lineSpacing;
    }
}

// The name is checked before anything is written, so a refused one changes neither the shown
// language nor the save.
bool LanguageSettings::ChooseLanguage(std::string_view column) {
    if (!parseLanguageColumn(column))
        return false;
    Language = std::string(column);
    data_.SaveDBKey(DbKeys::DB_language, column);
    return true;
}

// Visits the node itself, then its children depth first. Labels without a key are skipped, which
// keeps texts set by code.
void LanguageSettings::FillTexts(const UICanvas& canvas, Node& node) const {
    if (Text* label = canvas.get<Text>(node); label && !label->key.empty())
        label->setText(GetText(label->key));
    for (const auto& child : node.children())
        FillTexts(canvas, *child);
}

// The returned function holds a pointer to this object, which must therefore outlive it; it
// follows later changes of language.
TextSource LanguageSettings::textSource() const {
    return [this](const std::string& key) { return GetText(key); };
}

} // namespace sl
