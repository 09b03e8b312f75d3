#include "PlayCommand.h"

#include "board/BarrierObj.h"
#include "board/BoardDriver.h"
#include "board/BoardScene.h"
#include "board/BoardSounds.h"
#include "board/CandySpawner.h"
#include "board/GribSpawner.h"
#include "board/PassLevel.h"
#include "board/TopSpawner.h"
#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "platform/ClipTable.h"
#include "platform/DataError.h"
#include "platform/DeviceClock.h"
#include "platform/GameClock.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SettingsStore.h"
#include "platform/headless/ScriptedFinger.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>

namespace sl {

namespace {

struct PlayArgs {
    int level = 0;
    std::string levelFile;
    std::vector<std::string> swaps;
    bool json = false;
};

struct SwapOrder {
    int row = 0;
    int col = 0;
    MoveType direction = MoveType::NONE;
    std::string text;
};

// "R C DIR", e.g. "3 4 up"; nothing when the text is not of that form.
std::optional<SwapOrder> parseSwap(const std::string& text) {
    static const std::regex form(R"(^\s*(-?[0-9]{1,6})\s+(-?[0-9]{1,6})\s+(up|down|left|right)\s*$)",
                                 std::regex::icase);
    std::smatch parts;
    if (!std::regex_match(text, parts, form))
        return std::nullopt;
    std::string word = parts[3].str();
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    SwapOrder order;
    order.row = std::stoi(parts[1].str());
    order.col = std::stoi(parts[2].str());
    order.direction = word == "up"     ? MoveType::UP
                      : word == "down" ? MoveType::DOWN
                      : word == "left" ? MoveType::lEFT
                                       : MoveType::RIGHT;
    order.text = text;
    return order;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw DataError(path, "", "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One cell as it stands: no cell, or its piece, special kind and layers.
struct CellView {
    bool exists = false;
    const CandyObj* piece = nullptr;
    const TopObj* top = nullptr;
    const BarrierObj* barrier = nullptr;
};

CellView cellAt(const BoardScene& board, int row, int col) {
    CellView view;
    view.exists = board.grib().CellAt(row, col) != nullptr;
    view.piece = board.candies().CandyAt(row, col);
    view.top = board.tops().TopAt(row, col);
    view.barrier = board.grib().BarrierArray.get(row, col);
    return view;
}

// "x" no cell, "." an empty cell, else the key; "*N" its special kind, "^KEY" its top, "_KEY" its
// ground layer.
std::string cellText(const CellView& cell) {
    if (!cell.exists)
        return "x";
    std::string text = cell.piece ? cell.piece->candy.Key : ".";
    if (cell.piece && cell.piece->candy.skillType != SkillType::NONE)
        text += "*" + std::to_string(static_cast<int>(cell.piece->candy.skillType));
    if (cell.top)
        text += "^" + cell.top->top.Key;
    if (cell.barrier)
        text += "_" + cell.barrier->barrier.Key;
    return text;
}

void printText(std::ostream& out, const BoardScene& board, const LevelManager& level,
               const std::vector<bool>& accepted) {
    const int height = board.height(), width = board.width();
    std::vector<std::string> cells;
    std::size_t cellWidth = 1;
    for (int row = height - 1; row >= 0; --row)
        for (int col = 0; col < width; ++col) {
            cells.push_back(cellText(cellAt(board, row, col)));
            cellWidth = std::max(cellWidth, cells.back().size());
        }
    out << "level " << level.LevelName << "\n";
    out << "board: " << width << " columns x " << height << " rows (top row first, r0 is the bottom row)\n";
    std::size_t i = 0;
    for (int row = height - 1; row >= 0; --row) {
        out << std::setw(5) << ("r" + std::to_string(row)) << " |";
        for (int col = 0; col < width; ++col)
            out << ' ' << std::left << std::setw(static_cast<int>(cellWidth)) << cells[i++] << std::right;
        out << '\n';
    }
    out << "moves: " << level.iNowMove << "\nscore: " << level.LevelScore << "\nstars: " << level.iStarResult
        << "\nswaps:";
    if (accepted.empty())
        out << " none";
    for (bool taken : accepted)
        out << (taken ? " accepted" : " not-accepted");
    out << '\n';
}

nlohmann::ordered_json boardJson(const BoardScene& board, const LevelManager& level,
                                 const std::vector<bool>& accepted) {
    using Json = nlohmann::ordered_json;
    Json out;
    out["width"] = board.width();
    out["height"] = board.height();
    Json rows = Json::array();
    for (int row = board.height() - 1; row >= 0; --row) {
        Json cells = Json::array();
        for (int col = 0; col < board.width(); ++col) {
            const CellView cell = cellAt(board, row, col);
            if (!cell.exists) {
                cells.push_back(nullptr);
                continue;
            }
            Json entry;
            entry["key"] = cell.piece ? Json(cell.piece->candy.Key) : Json(nullptr);
            entry["skill"] = cell.piece ? static_cast<int>(cell.piece->candy.skillType) : 0;
            entry["top"] = cell.top ? Json(cell.top->top.Key) : Json(nullptr);
            entry["barrier"] = cell.barrier ? Json(cell.barrier->barrier.Key) : Json(nullptr);
            cells.push_back(std::move(entry));
        }
        rows.push_back(std::move(cells));
    }
    out["cells"] = std::move(rows);
    out["moves"] = level.iNowMove;
    out["score"] = level.LevelScore;
    out["stars"] = level.iStarResult;
    Json swaps = Json::array();
    for (bool taken : accepted)
        swaps.push_back(Json{{"accepted", taken}});
    out["swaps"] = std::move(swaps);
    return out;
}

int runPlay(const LaunchOptions& options, bool saveGiven, const PlayArgs& args,
            const std::vector<SwapOrder>& orders) {
    try {
        auto store = saveGiven ? SettingsStore::open(options.savePath) : SettingsStore::openInMemory();
        // As start-up does: levels 1 … 100 play their variant files.
        store->setInt("DB_Level_10_Type", 2);
        store->setInt("DB_Level_Type", 2);

        Resources resources(options.dataDir);
        DataManager data(resources);
        data.setSettingsStore(store.get());
        data.LocalStaticLoadData();
        const ClipTable clips = ClipTable::load(resources);

        RealDeviceClock deviceClock;
        Randoms randoms(options.seed);
        LevelManager level(data, *store, deviceClock, randoms.presentation);
        if (args.levelFile.empty()) {
            data.iSelectNowLv = args.level;
            level.LoadLevelData();
        } else {
            // The level number comes from the file name ("lv12_1.json" is level 12), else 0.
            std::smatch number;
            const std::string name = std::filesystem::path(args.levelFile).filename().string();
            data.iSelectNowLv = std::regex_search(name, number, std::regex("^lv([0-9]{1,6})"))
                                    ? std::stoi(number[1].str())
                                    : 0;
            level.LoadLevelText(readFile(args.levelFile), args.levelFile);
        }

        for (const SwapOrder& order : orders) {
            const Size size = level.GribVisibleSize;
            if (order.row < 0 || order.row >= size.height || order.col < 0 || order.col >= size.width) {
                std::cerr << "sugarlane-cli play: --swap \"" << order.text << "\": cell (" << order.row
                          << ", " << order.col << ") is not on the board (rows 0-" << size.height - 1
                          << ", columns 0-" << size.width - 1 << ")\n";
                return 2;
            }
        }

        GameClock clock;
        Input input;
        ScriptedFinger finger(clock, input);
        SilentBoardSounds sounds;
        Node world;
        BoardScene::Services services{data, level, clock, clips, randoms.rules, sounds};
        services.input = &input;
        BoardScene board(services, world);
        board.Start(false);
        clock.advanceFrame();
        if (board.buildError())
            throw *board.buildError();
        board.passLevel().MarkLevelStarted();

        BoardDriver driver(board, clock, finger);
        std::vector<bool> accepted;
        for (const SwapOrder& order : orders)
            accepted.push_back(driver.Swap(order.row, order.col, order.direction));
        if (!driver.RunToRest())
            std::cerr << "sugarlane-cli play: the board did not come to rest within "
                      << BoardDriver::kRestWait << " s of game time; printing it as it stands\n";

        if (args.json)
            std::cout << boardJson(board, level, accepted).dump() << "\n";
        else
            printText(std::cout, board, level, accepted);
        return 0;
    } catch (const DataError& e) {
        std::cerr << "sugarlane-cli play: " << e.what() << "\n";
        return 1;
    }
}

} // namespace

void addPlayCommand(CLI::App& app, LaunchOptions& options) {
    auto args = std::make_shared<PlayArgs>();
    auto* play = app.add_subcommand("play", "Play a level headless with scripted swaps and print the board");
    play->fallthrough();
    auto* level = play->add_option("--level", args->level, "Level number (file chosen as in the game)")
                      ->check(CLI::Range(1, 999999));
    auto* file = play->add_option("--level-file", args->levelFile, "A level file to read instead")
                     ->check(CLI::ExistingFile);
    level->excludes(file);
    play->add_option(
            "--swap", args->swaps,
            "A drag \"R C DIR\": from cell row R (0 at the bottom), column C toward up, down, left or "
            "right; repeat for more")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    play->add_flag("--json", args->json, "Print the result as one JSON object");
    play->callback([&app, &options, args, level, file] {
        if (level->count() == 0 && file->count() == 0) {
            std::cerr << "sugarlane-cli play: give --level N or --level-file PATH\n";
            std::exit(2);
        }
        std::vector<SwapOrder> orders;
        for (const std::string& text : args->swaps) {
            auto order = parseSwap(text);
            if (!order) {
                std::cerr << "sugarlane-cli play: --swap \"" << text
                          << "\" is not \"ROW COLUMN DIRECTION\" (for example \"3 4 up\"; directions up, "
                             "down, left, right)\n";
                std::exit(2);
            }
            orders.push_back(*order);
        }
        Log::setLevel(options.logLevel);
        const bool saveGiven = app.get_option("--save")->count() > 0;
        const int code = runPlay(options, saveGiven, *args, orders);
        std::cout.flush();
        std::exit(code);
    });
}

} // namespace sl
