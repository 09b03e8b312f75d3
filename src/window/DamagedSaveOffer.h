#pragma once

#include <filesystem>
#include <string>

namespace sl {

// What the window asks a player whose save is damaged, in the player's language: start a new game
// (the damaged file kept beside it under a dated name, nothing deleted) or quit and keep it as it is.
struct DamagedSaveOffer {
    std::string title;
    // The question, then the save's name and what is wrong with it.
    std::string text;
    std::string freshStart;
    std::string quit;

    // The texts from the data folder's language table, in the run's language when one is given, else
    // the device's; a table that cannot be read is its DataError.
    static DamagedSaveOffer For(const std::filesystem::path& dataDir, const std::string& runLanguage,
                                const std::string& problem);
};

} // namespace sl
