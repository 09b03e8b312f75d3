#pragma once

#include "ui/UIPanelType.h"

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace sl {

// One entry of the panel list "UIPanelType": a panel type and the resource path of its template.
struct UIPanelInfo {
    std::string panelTypeString;
    std::string path;
    UIPanelType panelType = UIPanelType::Play;

    // Reads the list {"infoList": [{"panelTypeString": ..., "path": ...}, ...]}. An entry that is not
    // an object, lacks a member, names no panel type, has an empty path or repeats a type is a
    // DataError naming the file and the entry, so the stack never runs on half a list.
    static std::vector<UIPanelInfo> parseList(const nlohmann::json& list, const std::string& fileName);
    // The same list as type -> template path.
    static std::map<UIPanelType, std::string> pathsByType(const std::vector<UIPanelInfo>& infos);
};

} // namespace sl
