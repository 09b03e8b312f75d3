#pragma once

#include "shell/LanguageType.h"

#include <string>
#include <string_view>

namespace sl {

// The language the device is set to. On the desktop that is the locale of the messages category,
// read the way the C library reads it: LC_ALL, else LC_MESSAGES, else LANG.
struct DeviceLanguage {
    // The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty; "" when none is.
    static std::string fromEnvironment();

    // The language a locale name ("zh_TW.UTF-8", "de_DE", "zh-Hant", "C") shows: Chinese is
    // Traditional for the Hant script and the regions TW, HK and MO, Simplified otherwise; English,
    // Korean, French, Japanese and German by their codes; every other language, and no locale at
    // all, shows English.
    static LanguageType columnFor(std::string_view locale);
};

} // namespace sl
