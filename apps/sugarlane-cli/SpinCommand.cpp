/*
 * Plays one spin of the prize wheel on a save by clicking the buttons a player would, then reports
 * what it paid. The registered callback insists on a way of paying and hands runSpin to
 * runAndExit. runSpin opens a MapSession, clicks the map's lottery button, pays for the spin or
 * resumes one, lets the wheel turn, clicks Stop and waits for it to stand. The order matters,
 * because each click relies on the panel state the step before it left, with session.seconds
 * giving the game time to reach it.
 */
#include "SpinCommand.h"

#include "MapSession.h"
#include "RunAndExit.h"
#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "platform/DataError.h"
#include "platform/headless/ScriptedAds.h"
#include "progress/LotteryPanel.h"
#include "progress/LotteryRest.h"
#include "progress/LotteryTable.h"
#include "progress/UserManager.h"
#include "shell/LevelScene.h"
#include "ui/Button.h"
#include "ui/UI.h"

#include <iostream>
#include <memory>

namespace sl {

namespace {

// The parser lets video and gold exclude each other and the callback turns away a call with
// neither, so runSpin sees exactly one of them set and needs to read only video.
struct SpinArgs {
    std::string now;
    bool video = false;
    bool gold = false;
    bool json = false;
};

constexpr double kOpenSeconds = 1;
// The wheel turns this long before Stop, and settles within the longest last move (3.4 s).
constexpr double kTurnSeconds = 2;
// A wheel that has not stood within this limit still gets its report printed, but the command
// returns 1.
constexpr double kSettleSeconds = 10;
// Runs after the wheel stands and before the gold is read, so a change that lands in these seconds
// is in the printed total.
constexpr double kLeaveSeconds = 4;

bool shown(const Button& button) {
    return button.node().visible;
}

int runSpin(const LaunchOptions& options, const SpinArgs& args) {
    CommandReport report(args.json);
    try {
        MapSession session(options, deviceTimeOf(args.now));
        Game& game = session.game();
        DataManager& data = game.data();
        // A table that cannot be used is told before anything is paid.
        LotteryTable::Read(data.dDatazhuanpan, data.dDatazhuanpanMoney);
        LevelScene& map = session.map();
        // The button's own state decides, so a resting wheel is refused before anything is clicked
        // or paid.
        if (!map.lotteryButton().interactable) {
            report["rest"] = map.lotteryCountdown();
            return report.refused("the wheel rests after the last spin: " + map.lotteryCountdown() + " left");
        }
        map.lotteryButton().click();
        session.seconds(kOpenSeconds);
        LotteryPanel* wheel = LotteryPanel::panel;
        // The panel must also be on top: one that exists beneath another panel is not what a
        // player could click.
        if (!wheel || game.ui().Top() != wheel) {
            std::cerr << "sugarlane-cli spin: the prize wheel did not open\n";
            return 1;
        }
        report["date"] = wheel->day;
        const LotteryPanelDetail& panel = wheel->detail;
        std::string paid = "resumed";
        // A spin that was paid for but never stopped skips both ways of paying, whichever flag was
        // given.
        if (!wheel->Resumed()) {
            if (args.video) {
                // The visible button tells which way of paying is due, so a hidden one is refused
                // here instead of clicked.
                if (!shown(*panel.ViewAd_Button))
                    return report.refused("the day's video spins are used: a spin costs " +
                                          std::to_string(wheel->iGold) + " gold (--gold)");
                session.headless().ads().setReady(true);
                panel.ViewAd_Button->click();
                // Headless videos are watched to their end at once.
                session.headless().ads().finish();
                paid = "video";
            } else {
                if (!shown(*panel.pay_Button))
                    return report.refused("the day's first spins are paid by a video (--video)");
                panel.pay_Button->click();
                // The click returns nothing, so a wheel that does not turn is the sign that the
                // gold fell short.
                if (!wheel->Turning())
                    return report.refused("not enough gold: " + std::to_string(wheel->iGold) + " needed, " +
                                          std::to_string(game.user().getGold()) + " held");
                paid = "gold";
            }
        }
        session.seconds(kTurnSeconds);
        // The video and resumed paths have not yet checked that the wheel turns; this covers them
        // too.
        if (!wheel->Turning())
            return report.refused("the wheel did not start");
        panel.Stop_Button->click();
        // The rest the Stop began, before the settle's seconds run off it.
        const std::string rest = LotteryRest(data.DB(), game.deviceClock()).Countdown();
        // Waits in tenths of a second, so a wheel that settles after 3.4 s takes about 34 steps
        // and not the full limit.
        for (double waited = 0; !wheel->Stood() && waited < kSettleSeconds; waited += 0.1)
            session.seconds(0.1);
        report["spin"] = data.GetDBKey(DbKeys::DB_Lottey_DayNumber(wheel->day), 0);
        report["paid"] = paid;
        // iOverResult counts from 0 and the printed slot from 1: result 0 is slot 1.
        report["slot"] = wheel->iOverResult + 1;
        report["prize"] = nlohmann::ordered_json::array(
            {rewardJson(wheel->iOverResultiRewardID, wheel->iOverResultiRewardCount)});
        // Read before the leaving seconds run, since the panel is not touched after them.
        const bool stood = wheel->Stood();
        session.seconds(kLeaveSeconds);
        report["rest"] = rest.empty() ? "none" : rest;
        report["gold"] = game.user().getGold();
        return report.print(stood ? 0 : 1);
    } catch (const DataError& error) {
        std::cerr << "sugarlane-cli spin: " << error.what() << "\n";
        return 1;
    }
}

} // namespace

void addSpinCommand(CLI::App& app, LaunchOptions& options) {
    // Shared, because the option bindings and the callback use the arguments after this function
    // has returned. The callback's copy keeps them alive; options is held by reference and must
    // outlive the parse.
    auto args = std::make_shared<SpinArgs>();
    auto* spin =
        app.add_subcommand("spin", "Spin the prize wheel once on the save (--save S) and print the prize");
    spin->fallthrough();
    addNowOption(*spin, args->now);
    auto* video =
        spin->add_flag("--video", args->video, "Pay the spin with a video (the day's first three spins)");
    auto* gold = spin->add_flag("--gold", args->gold, "Pay the spin with gold (the day's later spins)");
    video->excludes(gold);
    spin->add_flag("--json", args->json, "Print the result as one JSON object");
    spin->callback([&options, args] {
        if (!args->video && !args->gold) {
            std::cerr << "sugarlane-cli spin: say how the spin is paid: --video or --gold\n";
            std::exit(2);
        }
        runAndExit(options, [&] { return runSpin(options, *args); });
    });
}

} // namespace sl
