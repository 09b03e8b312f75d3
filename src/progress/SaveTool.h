#pragma once

#include "platform/SettingsStore.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace sl {

// Looking into and editing a player's save from the command line: every value with its kind, one
// value, or one value changed. The save is only ever created by a change; a file that is not a save
// is reported and left exactly as it was.
class SaveTool final {
  public:
    // Exit codes of the commands.
    static constexpr int kOk = 0;
    static constexpr int kAbsent = 1;   // get: no such key
    static constexpr int kBadValue = 2; // set: the value is not of the key's kind; nothing written
    static constexpr int kNoSave = 3;   // the file is not a save, or cannot be read or written

    // Lines "key<TAB>kind<TAB>value", sorted by key; keys and strings escaped.
    static int dump(const std::filesystem::path& save, std::ostream& out, std::ostream& err);
    // The bare value, as stored.
    static int get(const std::filesystem::path& save, std::string_view key, std::ostream& out,
                   std::ostream& err);
    // Writes value under key, in the kind the key already has, else in kind (int when not given).
    static int set(const std::filesystem::path& save, std::string_view key, std::string_view value,
                   std::optional<SettingsStore::Kind> kind, std::ostream& out, std::ostream& err);

    // "int", "string", "float"; nothing for another word.
    static std::optional<SettingsStore::Kind> kindNamed(std::string_view name);
    static std::string_view kindName(SettingsStore::Kind kind);
    // Tab, line feed and backslash as \t, \n and \\, so each value stays on its line.
    static std::string escape(std::string_view text);

  private:
    static int setValue(const std::filesystem::path& save, std::string_view key, std::string_view value,
                        std::optional<SettingsStore::Kind> kind, std::ostream& err);
};

} // namespace sl
