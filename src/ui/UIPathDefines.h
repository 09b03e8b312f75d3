#pragma once

#include "ui/EnumUIType.h"

#include <string>

namespace sl {

// Where the screen manager finds each screen's template.
class UIPathDefines final {
  public:
    // "Prefabs/UI/" + the type's name, with the few templates that are named differently; empty for
    // a type outside the enumeration (and for None, which names no screen).
    static std::string GetPrefabPathByType(EnumUIType type);
};

} // namespace sl
