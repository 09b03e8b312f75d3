#include "board/LevelValidator.h"

#include "board/BoardScene.h"
#include "board/BoardSounds.h"
#include "board/GameLogic.h"
#include "data/DataManager.h"
#include "data/LevelChecks.h"
#include "data/LevelManager.h"
#include "platform/DataError.h"
#include "platform/DeviceClock.h"
#include "platform/GameClock.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/SettingsStore.h"

#include <algorithm>
#include <filesystem>
#include <regex>

namespace sl {

namespace {

// The board built as the game screen builds it, up to its first fill: the fault when it cannot be.
std::optional<DataError> firstFill(DataManager& tables, LevelManager& level, const ClipTable& clips) {
    GameClock clock;
    Random rules(1);
    SilentBoardSounds sounds;
    Node world;
    BoardScene board({tables, level, clock, clips, rules, sounds}, world);
    board.passLevel().present = true;
    board.Start(false);
    clock.advanceFrame();
    if (!board.buildError() && !board.logic().GameReday)
        return DataError(level.LevelName, "first fill", "the board was not built in its first frame");
    return board.buildError();
}

} // namespace

LevelValidator::LevelValidator(DataManager& tables)
    : tables_(tables), clips_(ClipTable::load(tables.resources())) {}

int LevelValidator::LevelNumberOf(const std::string& fileName) {
    static const std::regex number("^lv([0-9]{1,6})");
    const std::string name = std::filesystem::path(fileName).filename().string();
    std::smatch parts;
    return std::regex_search(name, parts, number) ? std::stoi(parts[1].str()) : 0;
}

std::vector<LevelFault> LevelValidator::Check(std::string_view text, const std::string& fileName,
                                              std::optional<std::string_view> guide) {
    std::vector<LevelFault> faults;
    auto store = SettingsStore::openInMemory();
    // Every launch plays levels up to 100 from their variant file, and the first two levels with the
    // variant's scripted drops.
    store->setInt("DB_Level_10_Type", 2);
    store->setInt("DB_Level_Type", 2);
    ManualDeviceClock deviceClock;
    Random random(1);
    LevelManager level(tables_, *store, deviceClock, random);
    tables_.iSelectNowLv = LevelNumberOf(fileName);
    try {
        level.LoadLevelText(text, fileName);
    } catch (const DataError& error) {
        faults.push_back(LevelFault::FromDataError(error));
        return faults;
    }

    const LevelChecks::Report report{tables_, level, fileName, faults};
    LevelChecks::Fields(report);
    LevelChecks::Goals(report);
    LevelChecks::Layout(report);
    LevelChecks::SelectRow(report);
    LevelChecks::Guide(report, tables_.iSelectNowLv, guide);
    // A board whose paths are broken is refused as it is built; that fault is already told.
    const bool layoutBroken = std::any_of(faults.begin(), faults.end(),
                                          [](const LevelFault& fault) { return fault.layer == "transfer"; });
    if (!layoutBroken)
        if (const std::optional<DataError> error = firstFill(tables_, level, clips_)) {
            LevelFault fault = LevelFault::FromDataError(*error);
            fault.file = fileName;
            faults.push_back(std::move(fault));
        }
    return faults;
}

} // namespace sl
