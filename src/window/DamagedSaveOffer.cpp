/*
 * Looks the wording of the damaged-save question up straight in the language table, so the
 * question can be put before a Game exists.
 */
#include "window/DamagedSaveOffer.h"

#include "data/DataTable.h"
#include "platform/Resources.h"
#include "shell/DeviceLanguage.h"
#include "shell/LanguageSettings.h"

namespace sl {

DamagedSaveOffer DamagedSaveOffer::For(const std::filesystem::path& dataDir, const std::string& runLanguage,
                                       const std::string& problem) {
    const Resources resources(dataDir.empty() ? Resources::defaultDataRoot() : dataDir);
    const std::string name = "Data/Language";
    const auto path = resources.find(name);
    const DataTable table = DataTable::parse(resources.readText(name), path ? path->string() : name);
    const std::string column =
        !runLanguage.empty()
            ? runLanguage
            : std::string(languageColumn(DeviceLanguage::columnFor(DeviceLanguage::fromEnvironment())));
    auto text = [&](const char* key) {
        // An empty entry falls back to the English column one key at a time, so a partly
        // translated language can give a dialog in both.
        std::string found = table.get(key, column);
        return LanguageSettings::ApplyMarks(found.empty() ? table.get(key, "English") : found);
    };
    // The problem goes in as it came, neither looked up in the table nor passed through
    // ApplyMarks.
    return {.title = text("Save_Damaged_Title"),
            .text = text("Save_Damaged_Text") + "\n\n" + problem,
            .freshStart = text("Save_Damaged_Fresh"),
            .quit = text("Save_Damaged_Quit")};
}

} // namespace sl
