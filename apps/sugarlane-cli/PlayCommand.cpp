#include "PlayCommand.h"

#include "BoosterUse.h"
#include "LevelChoice.h"
#include "RunAndExit.h"
#include "board/BoardDriver.h"
#include "board/BoardScene.h"
#include "board/PassLevel.h"
#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "data/LevelManager.h"
#include "platform/DataError.h"
#include "platform/DeviceClock.h"
#include "platform/SettingsStore.h"
#include "platform/headless/ScriptedAds.h"
#include "play/BoardReport.h"
#include "play/LevelGoals.h"
#include "play/LevelRun.h"
#include "play/LoseBuyStepPanelScript.h"
#include "play/PlayFlags.h"
#include "play/SkillLevel.h"
#include "play/SkillLevelPresentation.h"
#include "play/WinScreen.h"
#include "progress/BuySkillPanel.h"
#include "progress/UserManager.h"
#include "shell/Game.h"
#include "shell/HeadlessGame.h"
#include "shell/LevelOutcome.h"
#include "ui/UI.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>

namespace sl {

namespace {

// After the last swap the level's own sequences run on at most this long, and the board must wait
// this long for the player's next swap before the run counts as still playing.
constexpr double kRunOutSeconds = 600;
constexpr double kPlayerTurnSeconds = 1;

struct PlayArgs {
    LevelChoice level;
    std::vector<std::string> swaps;
    std::vector<std::string> boosters;
    std::vector<std::string> pre;
    // The answers to the continue offers, in order; with video a continue takes the offer's video.
    std::vector<LoseBuyStepPanelScript::Answer> answers;
    bool video = false;
    bool json = false;
    // Panda steps of the tutorial answered with a tap on the icon, and the tutorial skipped instead.
    int pandaTaps = 0;
    bool skipTutorial = false;
};

struct SwapOrder {
    int row = 0;
    int col = 0;
    MoveType direction = MoveType::NONE;
    std::string text;
};

// A board booster tapped and aimed at a cell: "NAME R C".
struct BoosterOrder {
    Put_SkillType type = Put_SkillType::NONE;
    int row = 0;
    int col = 0;
    std::string text;
};

// The player's steps in the order given: a swap or a booster (index into its list).
struct Step {
    bool booster = false;
    std::size_t index = 0;
};

// "NAME R C", e.g. "spoon 3 4"; nothing when the text is not of that form.
std::optional<BoosterOrder> parseBooster(const std::string& text) {
    static const std::regex form(
        R"(^\s*(spoon|dropper|brush|xipai|cream)\s+(-?[0-9]{1,6})\s+(-?[0-9]{1,6})\s*$)");
    std::smatch parts;
    if (!std::regex_match(text, parts, form))
        return std::nullopt;
    const std::string name = parts[1].str();
    BoosterOrder order;
    order.type = name == "spoon"     ? Put_SkillType::skill_spoon
                 : name == "dropper" ? Put_SkillType::skill_dropper
                 : name == "brush"   ? Put_SkillType::skill_brush
                 : name == "xipai"   ? Put_SkillType::skill_xipai
                                     : Put_SkillType::skill_cream;
    order.row = std::stoi(parts[2].str());
    order.col = std::stoi(parts[3].str());
    order.text = text;
    return order;
}

Put_SkillType preBooster(const std::string& name) {
    return name == "play1"   ? Put_SkillType::play1
           : name == "play2" ? Put_SkillType::play2
                             : Put_SkillType::play3;
}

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

// One swap as it went: taken as a move or not, and the frame of the game screen it was pressed at
// (nothing when the board never took input for it).
struct SwapResult {
    bool accepted = false;
    std::optional<std::uint64_t> frame;
};

void printText(std::ostream& out, const BoardScene& board, const LevelManager& level,
               const std::vector<SwapResult>& swaps) {
    BoardReport::printBoard(out, board, level);
    out << "swaps:";
    if (swaps.empty())
        out << " none";
    for (const SwapResult& swap : swaps)
        out << (swap.accepted ? " accepted" : " not-accepted");
    out << "\nswap frames:";
    if (swaps.empty())
        out << " none";
    for (const SwapResult& swap : swaps)
        out << ' ' << (swap.frame ? std::to_string(*swap.frame) : "-");
    out << '\n';
}

nlohmann::ordered_json boardJson(const BoardScene& board, const LevelManager& level,
                                 const std::vector<SwapResult>& results) {
    using Json = nlohmann::ordered_json;
    Json out = BoardReport::boardJson(board, level);
    Json swaps = Json::array();
    for (const SwapResult& swap : results)
        swaps.push_back(
            Json{{"accepted", swap.accepted}, {"frame", swap.frame ? Json(*swap.frame) : Json(nullptr)}});
    out["swaps"] = std::move(swaps);
    return out;
}

// What the level's own sequences came to once no swap was left: the win screen's next button shown
// ("won"), a continue offer left open by a continue that could not be made ("offer"), the lose panel
// open ("lost"), or the level still on with the board waiting for the player's next swap or the time
// up ("playing"). An offer no answer is left for runs out into the lose panel.
std::string runLevelOut(HeadlessGame& headless, const LoseBuyStepPanelScript& offers) {
    LevelRun& run = headless.run();
    const PassLevel& pass = headless.board().passLevel();
    const LevelManager& level = headless.game().level();
    const DataManager& data = headless.game().data();
    GameClock& clock = headless.clock();
    const double until = clock.time() + kRunOutSeconds;
    double readySince = -1;
    for (;;) {
        if (const std::optional<std::string> outcome = levelOutcome(headless, offers))
            return *outcome;
        if (headless.panels().pandaUnanswered())
            return "tutorial";
        // The board takes the next swap and nothing of the level is pending any more: no goal icon in
        // the air and no pre-level booster chosen and not yet presented, or still on its way.
        const bool presenting = data.bSelectPlaySkill1 || data.bSelectPlaySkill2 || data.bSelectPlaySkill3 ||
                                run.flags.bplayGameSkill || headless.boosters().presentation().Presenting();
        const bool waiting = !pass.isWinFlag && level.iNowMove > 0 && run.goals().flyCount == 0 &&
                             !presenting && headless.driver().Ready();
        if (!waiting)
            readySince = -1;
        else if (readySince < 0)
            readySince = clock.time();
        else if (clock.time() - readySince >= kPlayerTurnSeconds)
            return "playing";
        if (clock.time() >= until)
            return "playing";
        headless.frame();
    }
}

int runPlay(const LaunchOptions& options, bool saveGiven, const PlayArgs& args,
            const std::vector<SwapOrder>& orders, const std::vector<BoosterOrder>& boosterOrders,
            const std::vector<Step>& steps) {
    try {
        HeadlessGame headless(HeadlessGame::Options{.dataDir = options.dataDir,
                                                    .store = saveGiven ? SettingsStore::open(options.savePath)
                                                                       : SettingsStore::openInMemory(),
                                                    .seed = options.seed,
                                                    // Dates in the save as the player's clock tells them;
                                                    // nothing printed depends on them.
                                                    .startTime = RealDeviceClock().now(),
                                                    .skipTutorial = args.skipTutorial,
                                                    .pandaTaps = args.pandaTaps});
        Game& game = headless.game();
        // The continue offers answered as --decline and --continue say, one per offer in order, whenever
        // one is in front; the player's clock goes with the game's, so taps are seconds apart as played.
        headless.ads().setReady(args.video);
        LoseBuyStepPanelScript offers(game.ui(), args.answers, args.video,
                                      [&headless] { headless.ads().finish(); });
        game.clock().addHook([&offers](double) { offers.Update(); },
                             [&offers](const sl::DueFrames& due) {
                                 return offers.idle() ? sl::DueFrames::kNever : due.next();
                             });

        const LevelChoice& choice = args.level;
        Game::DirectLevel direct{.number = choice.fromFile() ? choice.fileNumber() : choice.number()};
        if (choice.fromFile()) {
            direct.text = choice.fileText();
            direct.fileName = choice.file();
        }
        // Start-up runs on the save: the first-run grants and the unlocks the passed levels have earned.
        headless.Start(std::move(direct));
        // The pre-level boosters chosen as on the level panel: not a locked one, nor one none is owned of.
        DataManager& data = game.data();
        std::vector<std::pair<std::string, bool>> chosen;
        for (const std::string& name : args.pre) {
            const Put_SkillType type = preBooster(name);
            const BoosterInfo& booster = *boosterOf(type);
            const bool can = data.GetDBKey(DbKeys::DB_SkillOpen_(booster.unlockFlag), 0) != 1 &&
                             game.user().getSkill(type) > 0;
            if (can)
                (type == Put_SkillType::play1   ? data.bSelectPlaySkill1
                 : type == Put_SkillType::play2 ? data.bSelectPlaySkill2
                                                : data.bSelectPlaySkill3) = true;
            chosen.emplace_back(name, can);
        }
        headless.WaitForLevel();
        const LevelManager& level = game.level();

        const Size size = level.GribVisibleSize;
        auto offBoard = [&size](const char* flag, const std::string& text, int row, int col) {
            if (row >= 0 && row < size.height && col >= 0 && col < size.width)
                return false;
            std::cerr << "sugarlane-cli play: " << flag << " \"" << text << "\": cell (" << row << ", " << col
                      << ") is not on the board (rows 0-" << size.height - 1 << ", columns 0-"
                      << size.width - 1 << ")\n";
            return true;
        };
        for (const SwapOrder& order : orders)
            if (offBoard("--swap", order.text, order.row, order.col))
                return 2;
        for (const BoosterOrder& order : boosterOrders)
            if (offBoard("--booster", order.text, order.row, order.col))
                return 2;

        // Each swap and booster once the ready banner has let the board take moves, in the order given.
        std::vector<SwapResult> swaps;
        std::vector<bool> applied;
        bool tutorialWaits = false;
        for (const Step& step : steps) {
            // A tutorial step that waits for the panda icon without --panda ends the run there.
            if (headless.WaitForTurn() == HeadlessGame::Turn::Panda) {
                tutorialWaits = true;
                break;
            }
            if (step.booster) {
                const BoosterOrder& booster = boosterOrders[step.index];
                applied.push_back(UseBooster(headless, booster.type, booster.row, booster.col));
                continue;
            }
            const SwapOrder& order = orders[step.index];
            const std::size_t pressed = headless.pressFrames().size();
            SwapResult swap;
            swap.accepted = headless.driver().Swap(order.row, order.col, order.direction);
            if (headless.pressFrames().size() > pressed)
                swap.frame = headless.pressFrames()[pressed];
            swaps.push_back(swap);
        }
        const std::string result = tutorialWaits ? "tutorial" : runLevelOut(headless, offers);
        const SkillLevelPresentation::Applied& presented = headless.boosters().presentation().applied;
        auto preApplied = [&presented](const std::string& name, bool wasChosen) {
            const Put_SkillType type = preBooster(name);
            return wasChosen && (type == Put_SkillType::play1   ? presented.fiveMoves
                                 : type == Put_SkillType::play2 ? presented.lineSpecial
                                                                : presented.colourBomb);
        };

        const BoardScene& board = headless.board();
        if (args.json) {
            nlohmann::ordered_json out = boardJson(board, level, swaps);
            out["goals"] = BoardReport::goalsJson(BoardReport::shownGoals(&headless.run(), level));
            nlohmann::ordered_json used = nlohmann::ordered_json::array();
            for (bool took : applied)
                used.push_back({{"applied", took}});
            out["boosters"] = std::move(used);
            nlohmann::ordered_json pre = nlohmann::ordered_json::array();
            for (const auto& [name, wasChosen] : chosen)
                pre.push_back({{"name", name}, {"applied", preApplied(name, wasChosen)}});
            out["pre"] = std::move(pre);
            out["result"] = result;
            std::cout << out.dump() << "\n";
        } else {
            printText(std::cout, board, level, swaps);
            BoardReport::printGoals(std::cout, BoardReport::shownGoals(&headless.run(), level));
            std::cout << "boosters:";
            if (applied.empty())
                std::cout << " none";
            for (bool took : applied)
                std::cout << (took ? " applied" : " not-applied");
            std::cout << "\npre:";
            if (chosen.empty())
                std::cout << " none";
            for (const auto& [name, wasChosen] : chosen)
                std::cout << ' ' << name << '=' << (preApplied(name, wasChosen) ? "applied" : "not-applied");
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
    args->level.addOptions(*play);
    auto* swap =
        play->add_option("--swap", args->swaps,
                         "A drag \"R C DIR\": from cell row R (0 at the bottom), column C toward up, "
                         "down, left or right; repeat for more")
            ->expected(1)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    auto* booster =
        play->add_option("--booster", args->boosters,
                         "A board booster \"NAME R C\" (spoon, dropper, brush, xipai, cream) tapped "
                         "and aimed at cell row R, column C; repeat for more, in order with --swap")
            ->expected(1)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    play->add_option("--pre", args->pre, "A pre-level booster chosen before the level (play1, play2, play3)")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->check(CLI::IsMember({"play1", "play2", "play3"}));
    const std::string declineHelp = "Decline the next continue offer; repeat for later offers";
    const std::string continueHelp =
        "Take the next continue offer with the save's gold (its video with --video); "
        "repeat for later offers, in order with --decline";
    auto* decline = play->add_flag("--decline", declineHelp);
    auto* carryOn = play->add_flag("--continue", continueHelp);
    play->add_flag("--video", args->video,
                   "A continue takes the offer's video when it shows one, watched to its end at once");
    play->add_flag("--json", args->json, "Print the result as one JSON object");
    play->add_flag("--panda", args->pandaTaps,
                   "Answer a tutorial step that waits for the panda icon with a tap on it; repeat for later "
                   "ones (without it the run stops there with the result tutorial)");
    play->add_flag("--skip-tutorial", args->skipTutorial,
                   "Tap the tutorial's skip button when its first step shows");
    play->callback([&app, &options, args, play, swap, booster, decline, carryOn] {
        args->level.requireOne();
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
        std::vector<BoosterOrder> boosterOrders;
        for (const std::string& text : args->boosters) {
            auto order = parseBooster(text);
            if (!order) {
                std::cerr
                    << "sugarlane-cli play: --booster \"" << text
                    << "\" is not \"NAME ROW COLUMN\" (for example \"spoon 3 4\"; names spoon, dropper, "
                       "brush, xipai, cream)\n";
                std::exit(2);
            }
            boosterOrders.push_back(*order);
        }
        // Swaps and boosters in the order they were given.
        std::vector<Step> steps;
        std::size_t swaps = 0, boosters = 0;
        for (const CLI::Option* given : play->parse_order()) {
            if (given == swap)
                steps.push_back({false, swaps++});
            else if (given == booster)
                steps.push_back({true, boosters++});
            else if (given == decline)
                args->answers.push_back(LoseBuyStepPanelScript::Answer::Decline);
            else if (given == carryOn)
                args->answers.push_back(LoseBuyStepPanelScript::Answer::Continue);
        }
        const bool saveGiven = app.get_option("--save")->count() > 0;
        runAndExit(options, [&] { return runPlay(options, saveGiven, *args, orders, boosterOrders, steps); });
    });
}

} // namespace sl
