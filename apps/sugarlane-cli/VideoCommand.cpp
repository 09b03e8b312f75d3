/*
 * Watches one rewarded video at a chosen place on the map and prints what it granted. runVideo
 * makes the scripted ads ready, notes the inventory and the award row, starts the video the way
 * that place does, finishes it and compares the state afterwards. The shop and the free video
 * share one rest time and prove their reward by a changed award row; the wheel's reward is that it
 * turns. The starting values must be read before the video plays, or there would be nothing to
 * compare with.
 */
#include "VideoCommand.h"

#include "Inventory.h"
#include "MapSession.h"
#include "RunAndExit.h"
#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "platform/DataError.h"
#include "platform/headless/ScriptedAds.h"
#include "progress/BuyGoldPanel.h"
#include "progress/LotteryPanel.h"
#include "progress/PayManager.h"
#include "progress/TimeFormat.h"
#include "progress/UserManager.h"
#include "shell/LevelScene.h"
#include "ui/Button.h"
#include "ui/UI.h"

#include <iostream>
#include <memory>

namespace sl {

namespace {

struct VideoArgs {
    std::string now;
    std::string place;
    bool json = false;
};

// Used twice: for a panel to open, and after the video for its reward to take effect.
constexpr double kOpenSeconds = 1;

// Every video is watched to its end at once: the place's own button starts it, the place's flag takes
// the completion.
int runVideo(const LaunchOptions& options, const VideoArgs& args) {
    CommandReport report(args.json);
    try {
        MapSession session(options, deviceTimeOf(args.now));
        Game& game = session.game();
        ScriptedAds& ads = session.headless().ads();
        // Set before any place is tried, so that a video is there when the place asks for one.
        ads.setReady(true);
        const Inventory before = Inventory::Of(game);
        // Kept to recognise a grant: a reward changes this value, so finding it the same after the
        // video means nothing was given.
        const int row = game.data().GetDBKey(DbKeys::db_AwardCatalogueNumber, 0);
        report["place"] = args.place;
        // The wheel is left out because it has its own rest, checked through the lottery button
        // below.
        if (args.place == "buyGold" || args.place == "AdFree") {
            const int rest = game.user().GetAdNeedTime();
            if (rest > 0)
                return report.refused("the free videos rest " + TimeFormat::MinutesSeconds(rest) + " more");
        }
        if (args.place == "buyGold") {
            game.ui().OpenPanel(UIPanelType::BuyGold);
            session.seconds(kOpenSeconds);
            if (!BuyGoldPanel::panel) {
                std::cerr << "sugarlane-cli video: the shop did not open\n";
                return 1;
            }
            BuyGoldPanel::panel->OnVideoButton();
        } else if (args.place == "AdFree") {
            // The map's free-video button, as it starts its video.
            int indexads = 1;
            // Registered before PlayVideo so the completion finds its listener. The video is also
            // finished inside this block, while listening is still held.
            auto listening = game.pay().ListenToVideos([&](const std::string&) {
                if (indexads != 1)
                    return;
                // Cleared before the callback, so one video is rewarded once: the first completion
                // finds 1 and sets 0, and a further one returns at the test above.
                indexads = 0;
                game.pay().VideoCallBack("AdFree");
            });
            game.pay().PlayVideo("AdFree");
            ads.finish();
        } else if (args.place == "lottery") {
            if (!session.map().lotteryButton().interactable)
                return report.refused("the wheel rests after the last spin");
            session.map().lotteryButton().click();
            session.seconds(kOpenSeconds);
            LotteryPanel* wheel = LotteryPanel::panel;
            // The panel can be open with its video button hidden, which means the day's video
            // spins are gone.
            if (!wheel || !wheel->detail.ViewAd_Button->node().visible)
                return report.refused("today's video spins are used up");
            wheel->OnViewAd_Button();
        }
        // AdFree has already finished its video in its own branch; for the other two places, a
        // false result means that no video was playing.
        if (args.place != "AdFree" && !ads.finish())
            return report.refused("no video was shown");
        session.seconds(kOpenSeconds);
        // A video for the wheel pays for a spin and gives no goods yet, so the turning wheel is
        // the proof. It is left turning, for the spin command to resume and stop.
        if (args.place == "lottery") {
            if (!LotteryPanel::panel || !LotteryPanel::panel->Turning())
                return report.refused("the video did not start the wheel");
            report["granted"] = "a spin of the wheel, turning (sugarlane-cli spin stops it)";
            return report.print(0);
        }
        const int given = game.data().GetDBKey(DbKeys::db_AwardCatalogueNumber, 0);
        if (given == row)
            return report.refused("the video granted nothing");
        report["row"] = given;
        // The difference between the two inventories, so what is printed is what reached the
        // save's holdings and not what the place promised.
        report["granted"] = Inventory::Granted(before, Inventory::Of(game));
        // Read after the grant, so it shows the rest that applies to the next free video.
        report["rest"] = TimeFormat::MinutesSeconds(game.user().GetAdNeedTime());
        return report.print(0);
    } catch (const DataError& error) {
        std::cerr << "sugarlane-cli video: " << error.what() << "\n";
        return 1;
    }
}

} // namespace

void addVideoCommand(CLI::App& app, LaunchOptions& options) {
    // Shared with the callback, which runs after this function has returned.
    auto args = std::make_shared<VideoArgs>();
    auto* video = app.add_subcommand(
        "video", "Watch the rewarded video of a map place on the save and print its reward");
    video->fallthrough();
    addNowOption(*video, args->now);
    video
        ->add_option(
            "place", args->place,
            "buyGold (the shop's free gold), AdFree (the map's free video) or lottery (the wheel); the "
            "level places are watched with sugarlane-cli play --video")
        ->required()
        ->check(CLI::IsMember({"buyGold", "AdFree", "lottery"}));
    video->add_flag("--json", args->json, "Print the result as one JSON object");
    video->callback([&options, args] { runAndExit(options, [&] { return runVideo(options, *args); }); });
}

} // namespace sl
