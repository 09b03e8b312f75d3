/*
 * Registers the load subcommand and prints a loaded level as text. The callback checks that a
 * level was chosen, then runLoad prepares a settings store, loads the tables and loads the level
 * by number or from a file's text. Printing starts only after loading has succeeded: printLevel
 * writes the summary and passes each layer to printLayer, which shortens every cell with shortCell
 * before lining up the columns.
 */
#include "LoadCommand.h"

#include "LevelChoice.h"
#include "RunAndExit.h"
#include "data/CellText.h"
#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "platform/DataError.h"
#include "platform/DeviceClock.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SettingsStore.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <memory>

namespace sl {

namespace {

struct LoadArgs {
    LevelChoice level;
};

// The floor cover flag matters for COMMON levels only; a TIGER or WOLF level prints the same with
// or without it.
std::string kindName(LevelsType type, bool floorCover) {
    switch (type) {
    case LevelsType::TIGER:
        return "TIGER";
    case LevelsType::WOLF:
        return "WOLF (boss)";
    case LevelsType::COMMON:
        return floorCover ? "COMMON, floor cover (DIBAN)" : "COMMON";
    default:
        return "NONE";
    }
}

// Whatever is neither V_SKILL nor H_SKILL prints as C_5_SKILL, so a new skill type needs its own
// case here.
std::string skillName(SkillType skill) {
    switch (skill) {
    case SkillType::V_SKILL:
        return "V_SKILL";
    case SkillType::H_SKILL:
        return "H_SKILL";
    default:
        return "C_5_SKILL";
    }
}

// The enum value is used directly as the index, so the names must stay in the order of
// SpritePeopleType and the value must lie in 0 to 9.
const char* animalName(SpritePeopleType animal) {
    static const char* names[] = {"cow",   "dog",   "elephant",  "leopard", "penguin",
                                  "hippo", "eagle", "crocodile", "owl",     "sloth"};
    return names[static_cast<int>(animal)];
}

// Joins entries in list order: keys A and B with values 3 and 5 give "A 3, B 5".
std::string counts(const std::vector<LevelObject>& entries) {
    std::string text;
    for (const auto& entry : entries)
        text += (text.empty() ? "" : ", ") + entry.key + " " + std::to_string(entry.value);
    return text.empty() ? "none" : text;
}

// One cell as a person reads it: "." for nothing, the key, and the fields that are set.
std::string shortCell(std::string_view layer, std::string_view cell) {
    auto field = [&](std::size_t i) { return std::string(CellText::field(cell, i)); };
    std::string key = field(0);
    if (layer == "sub")
        return key;
    // Each set field adds its own mark, so fields A, 3, 2, B become "A*3.2>B". An "@" key adds
    // nothing, but later fields still show, as in "*3"; only when all are unset does the cell
    // print as ".".
    if (layer == "obj") {
        std::string text = key == "@" ? "" : key;
        if (field(1) != "@" && !field(1).empty())
            text += "*" + field(1);
        if (field(2) != "0" && !field(2).empty())
            text += "." + field(2);
        if (field(3) != "@" && !field(3).empty())
            text += ">" + field(3);
        return text.empty() ? "." : text;
    }
    if (layer == "top") {
        if (key == "@")
            return ".";
        std::string text = key;
        if (field(1) != "0")
            text += ":" + field(1);
        // The third field is shown just for keys containing "SZ": fields SZ, 0, 4 print as
        // "SZ[4]".
        if (key.find("SZ") != std::string::npos)
            text += "[" + field(2) + "]";
        return text;
    }
    if (layer == "ice")
        return key == "X" ? "." : key + (field(1) == "1" ? "'" : "");
    if (layer == "transfer")
        return key == "N" ? "." : key + (field(1) == "0" ? "" : "/" + field(1));
    return key == "N" ? "." : key; // barrier
}

// Works in two passes, because the column width is that of the longest cell text and is known only
// once all cells are shortened.
void printLayer(std::ostream& out, const char* name, const Grid<std::string>& grid) {
    std::vector<std::string> cells;
    std::size_t width = 1;
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.columns(); ++c) {
            cells.push_back(shortCell(name, grid.at(r, c)));
            width = std::max(width, cells.back().size());
        }
    }
    out << name << ":\n";
    // Cells were collected from row 0 upwards but print from the top row down, so each is found by
    // index: with 9 columns, row 2, column 3 is cell 21.
    for (int r = grid.rows() - 1; r >= 0; --r) {
        out << std::setw(5) << ("r" + std::to_string(r)) << " |";
        for (int c = 0; c < grid.columns(); ++c)
            out << ' ' << std::left << std::setw(static_cast<int>(width))
                << cells[static_cast<std::size_t>(r * grid.columns() + c)] << std::right;
        out << '\n';
    }
    // Seven blanks match the row label, five characters wide, plus " |".
    out << "       ";
    for (int c = 0; c < grid.columns(); ++c)
        out << ' ' << std::left << std::setw(static_cast<int>(width)) << ("c" + std::to_string(c))
            << std::right;
    out << "\n";
}

void printLevel(std::ostream& out, const LevelManager& level, const std::string& source) {
    out << "level " << level.LevelName << " (" << source << ")\n";
    out << "kind: " << kindName(level.levelTpye, level.bDIBAN) << (level.isOpenGuide ? ", with tutorial" : "")
        << "\n";
    out << "moves: " << level.iNowMove << "\n";
    out << "stars: " << level.levelMasteryScore1 << " / " << level.levelMasteryScore2 << " / "
        << level.levelMasteryScore3 << "   panda score: " << level.iPandaScore << "\n";
    // A boss level keeps its goals in ObjWolfTarget, other kinds in ObjTarget.
    if (level.levelTpye == LevelsType::WOLF) {
        out << "boss: " << level.wolfHp << " hit points, attacks every " << level.wolfbout << " moves with "
            << counts(level.ObjWolfSkill) << "\n";
        out << "goals: " << counts(level.ObjWolfTarget) << "\n";
    } else {
        out << "goals: " << counts(level.ObjTarget) << "\n";
    }
    if (!level.ObjTargetPeople.empty()) {
        out << "carried by:";
        for (const auto& people : level.ObjTargetPeople)
            out << ' ' << people.key << '=' << animalName(people.value);
        out << "\n";
    }
    out << "spawn keys:";
    for (const auto& spawn : level.gemSpawnChance)
        out << ' ' << spawn.key;
    out << "\nremaining moves become:";
    for (const auto& change : level.RemainMoveChangeSkill)
        out << ' ' << skillName(change.key) << ' ' << change.value;
    out << "\nboard: " << level.GribVisibleSize.width << " columns x " << level.GribVisibleSize.height
        << " rows (r0 is the bottom row)\n";
    printLayer(out, "sub", level.sub);
    printLayer(out, "obj", level.obj);
    printLayer(out, "top", level.top);
    printLayer(out, "ice", level.ice);
    printLayer(out, "transfer", level.transfer);
    printLayer(out, "barrier", level.barrier);
}

int runLoad(const LaunchOptions& options, bool saveGiven, const LoadArgs& args) {
    try {
        // The store is declared before the objects that are handed it, so it is destroyed after
        // them; data receives only a raw pointer.
        auto store = saveGiven ? SettingsStore::open(options.savePath) : SettingsStore::openInMemory();
        // As start-up does: levels 1 … 100 play their variant files.
        store->setInt("DB_Level_10_Type", 2);
        store->setInt("DB_Level_Type", 2);

        Resources resources(options.dataDir);
        DataManager data(resources);
        data.setSettingsStore(store.get());
        data.LocalStaticLoadData();

        RealDeviceClock clock;
        // The random source starts from --seed, so it can be repeated from run to run.
        Random random(options.seed);
        LevelManager level(data, *store, clock, random);
        std::string source;
        const LevelChoice& choice = args.level;
        if (!choice.fromFile()) {
            data.iSelectNowLv = choice.number();
            source = "Data/level/" + level.LevelFileName(choice.number());
            level.LoadLevelData();
        } else {
            // A file name without a level number selects level 0, while the text still comes from
            // the chosen file.
            data.iSelectNowLv = choice.fileNumber();
            source = choice.file();
            level.LoadLevelText(choice.fileText(), choice.file());
        }
        printLevel(std::cout, level, source);
        return 0;
    } catch (const DataError& e) {
        // Only DataError becomes exit code 1 here; any other exception passes on to the caller.
        std::cerr << "sugarlane-cli load: " << e.what() << "\n";
        return 1;
    }
}

} // namespace

void addLoadCommand(CLI::App& app, LaunchOptions& options) {
    // The flags write into args during parsing, after this function has returned; the callback's
    // copy of the shared pointer keeps it alive until then.
    auto args = std::make_shared<LoadArgs>();
    auto* load = app.add_subcommand("load", "Check a level: load the tables and the level and print it");
    // Lets shared flags such as --seed be written after "load" as well, by passing options it does
    // not know to the parent command.
    load->fallthrough();
    args->level.addOptions(*load);
    load->callback([&app, &options, args] {
        args->level.requireOne();
        // savePath has a default, so its value cannot tell whether the flag was used; the option's
        // count can. The lookup needs --save to have been added to app by the time the callback
        // runs.
        const bool saveGiven = app.get_option("--save")->count() > 0;
        runAndExit(options, [&] { return runLoad(options, saveGiven, *args); });
    });
}

} // namespace sl
