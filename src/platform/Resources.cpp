/*
 * Turns a resource name into text or JSON. A name is first checked to stay under the root, then
 * matched to a file by trying the extensions, and read under a size limit chosen from the name's
 * folder. A missing file and bad JSON both surface as DataError.
 */
#include "platform/Resources.h"

#include "platform/DataError.h"
#include "platform/DataRoot.h"
#include "platform/FileReader.h"

#include <array>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace sl {

namespace {

// The empty extension comes first, so a name already complete matches as it stands; where both
// exist, .csv wins over .json.
constexpr std::array<std::string_view, 4> kExtensions{"", ".csv", ".json", ".txt"};

// Resource names come from data files; none of them may reach outside the data root.
bool staysInsideRoot(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\')
        return false;
    std::filesystem::path relative{std::string(name)};
    // Whole path parts are compared, so "a..b" passes while "Data/../x" is refused.
    for (const auto& part : relative) {
        if (part == "..")
            return false;
    }
    return true;
}

} // namespace

Resources::Resources(std::filesystem::path dataRoot) : root_(std::move(dataRoot)) {}

std::filesystem::path Resources::defaultDataRoot() {
    return findDataRoot();
}

std::optional<std::filesystem::path> Resources::find(std::string_view name) const {
    if (!staysInsideRoot(name))
        return std::nullopt;
    for (auto extension : kExtensions) {
        auto candidate = root_ / (std::string(name) + std::string(extension));
        // With an error code the check returns false instead of throwing, and the next extension
        // is tried.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(candidate, ignored))
            return candidate;
    }
    return std::nullopt;
}

std::uintmax_t Resources::limitFor(std::string_view name) {
    // The closing slash matters: "Data/level/lv7_1" gets the smaller limit, "Data/levels" the
    // table one.
    for (std::string_view folder : {"Data/level/", "Data/guide/"})
        if (name.substr(0, folder.size()) == folder)
            return kLevelFileLimit;
    return kTableFileLimit;
}

std::string Resources::readText(std::string_view name) const {
    auto path = find(name);
    if (!path)
        throw DataError(std::string(name), "", "file not found under " + root_.string());
    return readFile(*path, limitFor(name));
}

std::string Resources::readFile(const std::filesystem::path& path, std::uintmax_t limit) {
    return FileReader::readWhole(path, limit);
}

nlohmann::json Resources::readJson(std::string_view name) const {
    // This path only names the file in a parse error; readText looks the name up itself and throws
    // when it is missing.
    auto path = find(name);
    return parseJson(readText(name), path ? path->string() : std::string(name));
}

nlohmann::json Resources::parseJson(std::string_view text, const std::string& sourceName) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw DataError(sourceName, "byte " + std::to_string(e.byte),
                        "not valid JSON (" + std::string(e.what()) + ")");
    } catch (const nlohmann::json::exception& e) {
        // A number too large for any type, and the like: still a file a person must fix.
        throw DataError(sourceName, "", "not valid JSON (" + std::string(e.what()) + ")");
    }
}

} // namespace sl
