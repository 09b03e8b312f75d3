/*
 * Turns the parsed panel list into checked records, and those into a lookup from panel type to
 * template path. parseList takes the entries in file order and throws a DataError at the first bad
 * one, so a caller gets the whole list or nothing. pathsByType relies on parseList having refused
 * repeated types.
 */
#include "ui/UIPanelInfo.h"

#include "platform/DataError.h"

#include <nlohmann/json.hpp>
#include <set>

namespace sl {

namespace {

// An absent member and one of another kind, such as a number or null, fail with the same message.
std::string textMember(const nlohmann::json& entry, const char* name, const std::string& file,
                       const std::string& place) {
    auto found = entry.find(name);
    if (found == entry.end() || !found->is_string())
        throw DataError(file, place, std::string("expected a text member \"") + name + "\"");
    return found->get<std::string>();
}

} // namespace

std::vector<UIPanelInfo> UIPanelInfo::parseList(const nlohmann::json& list, const std::string& fileName) {
    // contains has to come before the [] lookup: on a const json object, [] needs a key that
    // exists.
    if (!list.is_object() || !list.contains("infoList") || !list["infoList"].is_array())
        throw DataError(fileName, "", "expected an object with an array \"infoList\"");
    std::vector<UIPanelInfo> infos;
    std::set<UIPanelType> seen;
    const auto& entries = list["infoList"];
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto place = "infoList[" + std::to_string(i) + "]";
        const auto& entry = entries[i];
        if (!entry.is_object())
            throw DataError(fileName, place, "expected an object with \"panelTypeString\" and \"path\"");
        UIPanelInfo info;
        info.panelTypeString = textMember(entry, "panelTypeString", fileName, place);
        info.path = textMember(entry, "path", fileName, place);
        auto type = parseUIPanelType(info.panelTypeString);
        if (!type)
            throw DataError(fileName, place, "\"" + info.panelTypeString + "\" is not a panel type");
        if (info.path.empty())
            throw DataError(fileName, place, "empty template path for " + info.panelTypeString);
        // insert reports false when the type is already in the set, so of two "Pause" entries the
        // second is the one named in the error.
        if (!seen.insert(*type).second)
            throw DataError(fileName, place, info.panelTypeString + " is listed twice");
        info.panelType = *type;
        infos.push_back(std::move(info));
    }
    return infos;
}

std::map<UIPanelType, std::string> UIPanelInfo::pathsByType(const std::vector<UIPanelInfo>& infos) {
    std::map<UIPanelType, std::string> paths;
    // emplace keeps the first path should a type come twice.
    for (const auto& info : infos)
        paths.emplace(info.panelType, info.path);
    return paths;
}

} // namespace sl
