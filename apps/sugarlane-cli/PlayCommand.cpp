#include "PlayCommand.h"

#include "board/BarrierObj.h"
#include "board/BoardDriver.h"
#include "board/BoardScene.h"
#include "board/CandySpawner.h"
#include "board/GribSpawner.h"
#include "board/PassLevel.h"
#include "board/TopSpawner.h"
#include "data/LevelManager.h"
#include "platform/DataError.h"
#include "platform/DeviceClock.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "play/LevelGoals.h"
#include "play/LevelRecord.h"
#include "play/LevelRun.h"
#include "play/PlayStage.h"
#include "play/WinScreen.h"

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

// After the last swap the level's own sequences run on at most this long, and the board must wait
// this long for the player's next swap before the run counts as still playing.
constexpr double kRunOutSeconds = 600;
constexpr double kPlayerTurnSeconds = 1;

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

// What the level's own sequences came to once no swap was left: the win screen's next button shown
// ("won"), the continue offer open ("offer"), the lose panel open ("lost"), or the level still on
// with the board waiting for the player's next swap or the time up ("playing").
std::string runLevelOut(PlayStage& stage) {
    LevelRun& run = stage.run();
    const PassLevel& pass = stage.board().passLevel();
    const double until = stage.clock.time() + kRunOutSeconds;
    double readySince = -1;
    for (;;) {
        if (run.winScreen().nextShown)
            return "won";
        if (run.losePanelRequested || pass.isLoseFlag)
            return "lost";
        if (run.offersOpened > 0)
            return "offer";
        // The board takes the next swap and nothing of the level is pending any more.
        const bool waiting = !pass.isWinFlag && stage.level.iNowMove > 0 && run.goals().flyCount == 0 &&
                             stage.driver().Ready();
        if (!waiting)
            readySince = -1;
        else if (readySince < 0)
            readySince = stage.clock.time();
        else if (stage.clock.time() - readySince >= kPlayerTurnSeconds)
            return "playing";
        if (stage.clock.time() >= until)
            return "playing";
        stage.clock.advanceFrame();
    }
}

// The counters as shown (on floor-cover levels the open floor cells), or the level's goals before
// they are set up.
std::vector<LevelObject> shownGoals(PlayStage& stage) {
    std::vector<LevelObject> goals;
    for (const LevelRecord::Goal& goal : stage.run().goals().Shown())
        goals.push_back({goal.key, goal.left});
    if (goals.empty())
        goals = stage.level.levelTpye == LevelsType::WOLF ? stage.level.ObjWolfTarget : stage.level.ObjTarget;
    return goals;
}

int runPlay(const LaunchOptions& options, bool saveGiven, const PlayArgs& args,
            const std::vector<SwapOrder>& orders) {
    try {
        PlayStage stage(PlayStage::Options{.dataDir = options.dataDir,
                                           .store = saveGiven ? SettingsStore::open(options.savePath)
                                                              : SettingsStore::openInMemory(),
                                           .seed = options.seed});
        // Dates in the save as the player's clock tells them; nothing printed depends on them.
        stage.deviceClock.set(RealDeviceClock().now());
        if (args.levelFile.empty()) {
            stage.Play(args.level);
        } else {
            // The level number comes from the file name ("lv12_1.json" is level 12), else 0.
            std::smatch number;
            const std::string name = std::filesystem::path(args.levelFile).filename().string();
            const int level = std::regex_search(name, number, std::regex("^lv([0-9]{1,6})"))
                                  ? std::stoi(number[1].str())
                                  : 0;
            stage.PlayText(readFile(args.levelFile), args.levelFile, level);
        }
        const LevelManager& level = stage.level;

        for (const SwapOrder& order : orders) {
            const Size size = level.GribVisibleSize;
            if (order.row < 0 || order.row >= size.height || order.col < 0 || order.col >= size.width) {
                std::cerr << "sugarlane-cli play: --swap \"" << order.text << "\": cell (" << order.row
                          << ", " << order.col << ") is not on the board (rows 0-" << size.height - 1
                          << ", columns 0-" << size.width - 1 << ")\n";
                return 2;
            }
        }

        // The board is built at the end of the first frame.
        stage.clock.advanceFrame();
        if (stage.board().buildError())
            throw *stage.board().buildError();

        // Each swap is made once the ready banner has let the board take moves.
        BoardDriver& driver = stage.driver();
        std::vector<bool> accepted;
        for (const SwapOrder& order : orders)
            accepted.push_back(driver.Swap(order.row, order.col, order.direction));
        const std::string result = runLevelOut(stage);

        const BoardScene& board = stage.board();
        if (args.json) {
            nlohmann::ordered_json out = boardJson(board, level, accepted);
            nlohmann::ordered_json goals = nlohmann::ordered_json::array();
            for (const LevelObject& goal : shownGoals(stage))
                goals.push_back({{"key", goal.key}, {"value", goal.value}});
            out["goals"] = std::move(goals);
            out["result"] = result;
            std::cout << out.dump() << "\n";
        } else {
            printText(std::cout, board, level, accepted);
            std::cout << "goals:";
            for (const LevelObject& goal : shownGoals(stage))
                std::cout << ' ' << goal.key << '=' << goal.value;
            std::cout << "\nresult: " << result << '\n';
        }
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
