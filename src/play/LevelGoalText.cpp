/*
 * Builds a goal sentence in three steps: find the level's row, choose a language key from its type
 * and the place of display, then fill in the count and line breaks. NamesCount is the single rule
 * behind both the choice of key and the filling, so a sentence with a "%s" and the count for it
 * stay in step.
 */
#include "play/LevelGoalText.h"

#include "data/DataManager.h"
#include "data/LevelManager.h"

#include <charconv>

namespace sl {

namespace {

void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, or the loop would not end.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

} // namespace

std::string LevelGoalText::RowKey(LevelManager& level, int levelNumber) {
    const std::string file = level.LevelFileName(levelNumber);
    const bool variant = file.size() > 2 && file.ends_with("_1");
    return std::to_string(levelNumber) + (variant ? "_1" : "");
}

bool LevelGoalText::NamesCount(int type, Where where) {
    if (type <= 5 || type == 7 || type == 9)
        return true;
    return type == 8 && where == Where::LevelPanel;
}

std::string LevelGoalText::SentenceKey(const std::string& typeText, int type, Where where) {
    // A count left out where the level panel names it would show as a bare "%s", so that kind has a
    // sentence written without one.
    const bool countless = !NamesCount(type, where) && NamesCount(type, Where::LevelPanel);
    // Kind 8 on the ready banner gives "Level_Type_8_Banner"; kind 6 names no count in either
    // place and keeps "Level_Type_6" in both.
    return "Level_Type_" + typeText + (countless ? "_Banner" : "");
}

std::string LevelGoalText::Build(const DataManager& data, LevelManager& level, int levelNumber, Where where,
                                 const std::function<std::string(const std::string&)>& text) {
    const DataRow* row = data.dDataLevelSelect.find(RowKey(level, levelNumber));
    if (row == nullptr)
        return {};
    const std::string typeText = row->get("type");
    int type = 0;
    // Text that is not a number leaves type at 0, which NamesCount treats as a kind with a count;
    // the key still uses the text as written.
    std::from_chars(typeText.data(), typeText.data() + typeText.size(), type);
    const std::string key = SentenceKey(typeText, type, where);
    // Without a lookup function the key itself stands in for the sentence.
    std::string sentence = text ? text(key) : key;
    if (NamesCount(type, where))
        replaceAll(sentence, "%s", row->get("iNumber"));
    replaceAll(sentence, "BR", "\n");
    return sentence;
}

} // namespace sl
