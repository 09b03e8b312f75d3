/*
 * Picks the text language from the locale the environment names. fromEnvironment returns the raw
 * value and columnFor reduces it to a language code, with English for whatever it does not
 * recognise, including no locale at all.
 */
#include "shell/DeviceLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace sl {

namespace {

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool isTraditionalChinese(std::string_view rest) {
    // rest is what follows "zh": "_tw", "-hant-hk", "_hk" … A script named outright wins over the region.
    if (rest.find("hans") != std::string_view::npos)
        return false;
    for (std::string_view mark : {"hant", "_tw", "-tw", "_hk", "-hk", "_mo", "-mo"}) {
        if (rest.find(mark) != std::string_view::npos)
            return true;
    }
    return false;
}

} // namespace

std::string DeviceLanguage::fromEnvironment() {
    // This is the POSIX order of precedence; a variable set to nothing is passed over.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return value;
    }
    return {};
}

LanguageType DeviceLanguage::columnFor(std::string_view locale) {
    // "zh_TW.UTF-8" loses its encoding and becomes "zh_tw"; the code is then "zh" and the rest
    // "_tw", which selects Traditional.
    const std::string name = lowered(locale.substr(0, locale.find_first_of(".@")));
    const std::string code = name.substr(0, name.find_first_of("_-"));
    if (code == "zh")
        return isTraditionalChinese(std::string_view(name).substr(2)) ? LanguageType::Traditional_Chinese
                                                                      : LanguageType::Simplified_Chinese;
    if (code == "ko")
        return LanguageType::Korean;
    if (code == "fr")
        return LanguageType::French;
    if (code == "ja")
        return LanguageType::Japanese;
    if (code == "de")
        return LanguageType::German;
    return LanguageType::English;
}

} // namespace sl
