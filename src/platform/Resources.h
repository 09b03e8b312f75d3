#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace sl {

// Maps the game's resource names ("Data/GameObj", "Data/level/lv7_1", "UIPanelType") to files under
// one data root and reads them. Names carry no extension; the known ones are tried in order.
class Resources final {
  public:
    explicit Resources(std::filesystem::path dataRoot);

    // The data installed with the program, else SUGARLANE_DATA_DIR, else the assets folder the game was
    // built with (platform/DataRoot.h).
    static std::filesystem::path defaultDataRoot();

    const std::filesystem::path& root() const { return root_; }

    // The file a name stands for, or nothing when no such file exists or the name leaves the root.
    std::optional<std::filesystem::path> find(std::string_view name) const;
    bool exists(std::string_view name) const { return find(name).has_value(); }

    // The most a file may hold: a level or guide file is a few kilobytes, a table a few hundred; a
    // file far past that is not one (a device, a runaway export) and is refused before it is read.
    static constexpr std::uintmax_t kLevelFileLimit = std::uintmax_t{4} << 20;
    static constexpr std::uintmax_t kTableFileLimit = std::uintmax_t{16} << 20;
    // The limit of a resource: kLevelFileLimit under Data/level/ and Data/guide/, else
    // kTableFileLimit.
    static std::uintmax_t limitFor(std::string_view name);

    // Whole text of a resource; a missing one is a DataError naming it.
    std::string readText(std::string_view name) const;
    // Whole text of a file given by its path, wherever it lies (a level file handed to the headless
    // tool). One that cannot be opened, that is no regular file (a pipe would block the game, a device
    // never ends) or that holds more than limit bytes is a DataError naming the path.
    static std::string readFile(const std::filesystem::path& path, std::uintmax_t limit = kTableFileLimit);
    // Parsed JSON of a resource; a syntax error is a DataError with the byte position.
    nlohmann::json readJson(std::string_view name) const;

    // JSON from text already in memory (tests, and readers that got text elsewhere).
    static nlohmann::json parseJson(std::string_view text, const std::string& sourceName);

  private:
    std::filesystem::path root_;
};

} // namespace sl
