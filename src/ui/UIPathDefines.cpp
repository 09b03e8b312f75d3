/*
 * Maps a screen type to the resource path of its template: a switch handles the types whose
 * template name is set by hand, and the rest take their name from toString.
 */
#include "ui/UIPathDefines.h"

namespace sl {

std::string UIPathDefines::GetPrefabPathByType(EnumUIType type) {
    constexpr std::string_view prefix = "Prefabs/UI/";
    switch (type) {
    case EnumUIType::None:
        return {};
    case EnumUIType::TestOne:
        return std::string(prefix) + "TestUIOne";
    case EnumUIType::TestTwo:
        return std::string(prefix) + "TestUITwo";
    case EnumUIType::LoadingbyIn:
        return std::string(prefix) + "LoadingUIByIn";
    case EnumUIType::LoadingbyOut:
        return std::string(prefix) + "LoadingUIByOut";
    case EnumUIType::BuyDaojuLbUI1:
        return std::string(prefix) + "BuyDaojuLb1";
    case EnumUIType::BuyDaojuLbUI2:
        return std::string(prefix) + "BuyDaojuLb2";
    default:
        break;
    }
    // "?" is the text for a value with no name; without this test the result would be the path
    // "Prefabs/UI/?" instead of an empty one.
    auto name = toString(type);
    if (name == "?")
        return {};
    return std::string(prefix) + std::string(name);
}

} // namespace sl
