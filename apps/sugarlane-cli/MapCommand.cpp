/*
 * Brings the game up headless on the world map, lets a little game time pass, then copies what the
 * map shows into one report. Parsing fills a shared argument object, and the subcommand's callback
 * hands the work to runAndExit. The readings come from a single session after the wait; a
 * DataError on the way ends as a line on stderr and a result of 1.
 */
#include "MapCommand.h"

#include "MapSession.h"
#include "RunAndExit.h"
#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "platform/DataError.h"
#include "progress/LevelSceneUI.h"
#include "progress/LivesClock.h"
#include "progress/LotteryRest.h"
#include "progress/MapController.h"
#include "progress/SignInRules.h"
#include "progress/TimeFormat.h"
#include "progress/UserManager.h"
#include "shell/LevelScene.h"
#include "ui/UIPanelType.h"

#include <iostream>
#include <memory>

namespace sl {

namespace {

struct MapArgs {
    std::string now;
    bool json = false;
};

// The map opens its panels 0.4 s after it stands; the first of them is then in front.
constexpr double kQueueSeconds = 1.5;

int runMap(const LaunchOptions& options, const MapArgs& args) {
    CommandReport report(args.json);
    try {
        MapSession session(options, deviceTimeOf(args.now));
        // The wait has to come before the readings: sooner than 0.4 s in, the list of opened
        // panels would still lack them.
        session.seconds(kQueueSeconds);
        Game& game = session.game();
        DbKeyStore& db = game.data().DB();
        LevelScene& scene = session.map();
        MapController& map = scene.map();
        UserManager& user = game.user();
        report["date"] = game.deviceClock().dayStamp();
        report["passed"] = user.iNowPassLevelID;
        report["current"] = map.CurrentLevel();
        report["stars"] = game.data().GetDBKey(DbKeys::DB_AllLevelStar, 0);
        report["gold"] = user.getGold();
        report["lives"] = user.getPower();
        const int infinite = user.getLoveInfinite();
        const int next = game.lives().iRtime;
        // Null while infinite lives run or when no time is left to count, so a countdown and
        // infinite lives are never both reported; the plain report prints null as none.
        report["lives_countdown"] = infinite > 0 || next <= 0
                                        ? nlohmann::ordered_json()
                                        : nlohmann::ordered_json(TimeFormat::MinutesSeconds(next));
        report["infinite_lives"] = infinite > 0
                                       ? nlohmann::ordered_json(TimeFormat::HoursMinutesSeconds(infinite))
                                       : nlohmann::ordered_json();
        const std::string rest = LotteryRest(db, game.deviceClock()).Countdown();
        report["wheel_rest"] = rest.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(rest);
        const LevelSceneUI& controls = scene.controls();
        report["video_rest"] = controls.videoCountdownShown()
                                   ? nlohmann::ordered_json(controls.videoCountdown())
                                   : nlohmann::ordered_json();
        const SignInRules::Streak streak = SignInRules(db, game.deviceClock()).InitData();
        // Before the claim the day is the one after the stored streak: stored 2 and unclaimed
        // gives day 3. Once claimed, the streak's shown day is taken as it is.
        report["sign_day"] = streak.claimed ? streak.shown : streak.stored + 1;
        report["sign_claimed"] = streak.claimed;
        nlohmann::ordered_json panels = nlohmann::ordered_json::array();
        for (UIPanelType type : map.QueueOpened())
            panels.push_back(toString(type));
        report["panels"] = panels;
        return report.print(0);
    } catch (const DataError& error) {
        std::cerr << "sugarlane-cli map: " << error.what() << "\n";
        return 1;
    }
}

} // namespace

void addMapCommand(CLI::App& app, LaunchOptions& options) {
    // Parsing writes into this object after the function has returned, so the callback's copy of
    // the pointer keeps it alive; options is held by reference and must outlive the parsing.
    auto args = std::make_shared<MapArgs>();
    auto* map =
        app.add_subcommand("map", "Open the world map on the save (--save S) and print what it shows");
    map->fallthrough();
    addNowOption(*map, args->now);
    map->add_flag("--json", args->json, "Print the map as one JSON object");
    map->callback([&options, args] { runAndExit(options, [&] { return runMap(options, *args); }); });
}

} // namespace sl
