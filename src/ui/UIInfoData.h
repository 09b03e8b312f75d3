#pragma once

#include "ui/EnumUIType.h"

#include <any>
#include <string>
#include <vector>

namespace sl {

// The values handed to a screen when it opens.
using UIParams = std::vector<std::any>;

// A screen requested and not yet loaded.
struct UIInfoData {
    EnumUIType UIType = EnumUIType::None;
    // The behaviour to attach when the template has none; the game never names one.
    std::string ScriptType;
    std::string Path;
    sl::UIParams UIParams;
};

} // namespace sl
