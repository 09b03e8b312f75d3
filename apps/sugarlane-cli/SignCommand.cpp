/*
 * Claims the day's sign-in by pressing the same buttons a player would and reports what was paid.
 * runSign builds a MapSession, checks the sign table, opens the calendar from the map and reads
 * its state before pressing continue. The waits between the steps matter: the rewards are read
 * after the claim has run but before the panel leaves, and the streak and gold only after that.
 */
#include "SignCommand.h"

#include "MapSession.h"
#include "RunAndExit.h"
#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "platform/DataError.h"
#include "progress/SignDays.h"
#include "progress/SignPanel.h"
#include "shell/LevelScene.h"
#include "ui/Button.h"
#include "ui/UI.h"

#include <iostream>
#include <memory>

namespace sl {

namespace {

struct SignArgs {
    std::string now;
    bool json = false;
};

// The map's button opens the calendar after its press; the continue button claims after its own
// and the panel leaves 3 s later.
constexpr double kOpenSeconds = 1;
constexpr double kClaimSeconds = 0.5;
constexpr double kLeaveSeconds = 4;

int runSign(const LaunchOptions& options, const SignArgs& args) {
    CommandReport report(args.json);
    try {
        MapSession session(options, deviceTimeOf(args.now));
        Game& game = session.game();
        // A table that cannot be used is told before anything is claimed.
        SignDays::Read(game.data().dDataSign);
        session.map().signButton().click();
        session.seconds(kOpenSeconds);
        SignPanel* sign = SignPanel::panel;
        // The panel must also be on top, since its button is pressed directly below.
        if (!sign || game.ui().Top() != sign) {
            std::cerr << "sugarlane-cli sign: the sign-in did not open\n";
            return 1;
        }
        report["date"] = sign->nowTime;
        const int stored = game.data().GetDBKey(DbKeys::DB_GGQianDaoCount, 0);
        if (sign->iNowQiandao == 1 || !sign->detail.ContinueButton_Button->node().visible) {
            // A stored count of 0 on a day already claimed is shown as the last day: the count is
            // then taken to have started over after kDays.
            report["day"] = stored == 0 ? SignDays::kDays : stored;
            return report.refused("today's sign-in was claimed already");
        }
        // Worked out before the press, because the claim may change the count: 2 days signed so
        // far means day 3 is being claimed.
        const int day = sign->iNowQiandaoCount + 1;
        sign->detail.ContinueButton_Button->click();
        session.seconds(kClaimSeconds);
        // Read while the panel is still up: it leaves a few seconds after the claim.
        nlohmann::ordered_json rewards = nlohmann::ordered_json::array();
        for (const SignReward& reward : sign->Granted())
            rewards.push_back(rewardJson(reward.id, reward.count));
        session.seconds(kLeaveSeconds);
        // No granted rewards is the sign that the claim did not go through, and the day is then
        // reported as refused.
        if (rewards.empty())
            return report.refused("day " + std::to_string(day) + " could not be claimed");
        report["day"] = day;
        report["rewards"] = rewards;
        // Read again from the game's data, so it shows the count after the claim and not `stored`.
        report["streak"] = game.data().GetDBKey(DbKeys::DB_GGQianDaoCount, 0);
        report["gold"] = game.data().GetDBKey(DbKeys::db_gold, 0);
        return report.print(0);
    } catch (const DataError& error) {
        std::cerr << "sugarlane-cli sign: " << error.what() << "\n";
        return 1;
    }
}

} // namespace

void addSignCommand(CLI::App& app, LaunchOptions& options) {
    // The callback holds a copy, which keeps the fields alive until the command line is parsed.
    auto args = std::make_shared<SignArgs>();
    auto* sign =
        app.add_subcommand("sign", "Claim today's sign-in on the save (--save S) and print what it paid");
    sign->fallthrough();
    addNowOption(*sign, args->now);
    sign->add_flag("--json", args->json, "Print the result as one JSON object");
    sign->callback([&options, args] { runAndExit(options, [&] { return runSign(options, *args); }); });
}

} // namespace sl
