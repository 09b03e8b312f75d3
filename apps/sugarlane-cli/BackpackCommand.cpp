/*
 * Registers the backpack subcommand and runs it inside a game session. The callback checks the id
 * text first; runBackpack then opens the backpack panel and reads or uses items through that
 * panel, so the result follows what the panel holds. Findings collect in a CommandReport that
 * prints as text or JSON, while a DataError becomes a message on standard error and exit code 1.
 */
#include "BackpackCommand.h"

#include "MapSession.h"
#include "RunAndExit.h"
#include "platform/DataError.h"
#include "platform/DeviceClock.h"
#include "progress/BeiBaoPanel.h"
#include "progress/UserManager.h"
#include "ui/Text.h"
#include "ui/UI.h"

#include <charconv>
#include <iostream>
#include <memory>

namespace sl {

namespace {

struct BackpackArgs {
    std::string now;
    std::string action;
    std::string id;
    bool json = false;
};

constexpr double kOpenSeconds = 1;

std::string itemName(int id) {
    // An id above 100 is the timed form of the reward 100 below it: 113 takes the name of reward
    // 13 with " (timed)" added.
    return id > 100 ? rewardName(id - 100) + " (timed)" : rewardName(id);
}

int runBackpack(const LaunchOptions& options, const BackpackArgs& args, int id) {
    CommandReport report(args.json);
    try {
        MapSession session(options, deviceTimeOf(args.now));
        Game& game = session.game();
        game.ui().OpenPanel(UIPanelType::BeiBao);
        session.seconds(kOpenSeconds);
        BeiBaoPanel* pack = BeiBaoPanel::panel;
        // It is not enough that the panel exists: with another panel in front of it the command
        // gives up as well.
        if (!pack || game.ui().Top() != pack) {
            std::cerr << "sugarlane-cli backpack: the backpack did not open\n";
            return 1;
        }
        if (args.action == "use") {
            const auto& items = pack->Items();
            // The size of the list stands for "not found", since no cell has that index.
            std::size_t cell = items.size();
            for (std::size_t i = 0; i < items.size(); ++i)
                if (items[i].id == id)
                    cell = i;
            if (cell == items.size())
                return report.refused("the backpack holds no " + itemName(id));
            pack->Select(cell);
            if (!items[cell].usable())
                return report.refused(itemName(id) + " is used in a level, not from the backpack");
            // Read before the use, because the report shows the lives on both sides of it, such as
            // "3 -> 4".
            const int lives = game.user().getPower();
            pack->UseSelected();
            session.seconds(kOpenSeconds);
            report["used"] = itemName(id);
            report["lives"] = std::to_string(lives) + " -> " + std::to_string(game.user().getPower());
            return report.print(0);
        }
        const std::int64_t now = game.deviceClock().now();
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < pack->Items().size(); ++i) {
            const BackpackItem& item = pack->Items()[i];
            // Cells and Items() are read with the same index, so they must stay in the same order.
            // A timed item shows the text of its cell's time label, any other its count, such as
            // "x3".
            const std::string shown = item.timed() ? pack->detail.Cells[i].Time->text() + " left"
                                                   : "x" + std::to_string(item.count);
            if (report.json())
                list.push_back({{"id", item.id},
                                {"name", itemName(item.id)},
                                {"count", item.count},
                                {"left", item.timed() ? item.expiry - now : 0}});
            else
                report.line(std::to_string(item.id) + " " + itemName(item.id), shown);
        }
        if (report.json())
            report["items"] = list;
        if (pack->Items().empty())
            report["items"] = "empty";
        return report.print(0);
    } catch (const DataError& error) {
        std::cerr << "sugarlane-cli backpack: " << error.what() << "\n";
        return 1;
    }
}

} // namespace

void addBackpackCommand(CLI::App& app, LaunchOptions& options) {
    // The options write into these arguments and the callback reads them after this function has
    // returned, so the callback shares their ownership.
    auto args = std::make_shared<BackpackArgs>();
    auto* pack =
        app.add_subcommand("backpack", "The backpack on the save: list what it holds, or use a life item");
    pack->fallthrough();
    addNowOption(*pack, args->now);
    pack->add_option("action", args->action, "list or use ID")
        ->required()
        ->check(CLI::IsMember({"list", "use"}));
    pack->add_option("id", args->id,
                     "The item's id as the list shows it (12 a life item, 13 a five-lives item)");
    pack->add_flag("--json", args->json, "Print the result as one JSON object");
    pack->callback([&options, args] {
        int id = 0;
        if (args->action == "use") {
            const auto [end, ec] = std::from_chars(args->id.data(), args->id.data() + args->id.size(), id);
            // from_chars stops at the first character that is no digit, so the end must be reached
            // too: "12a" yields 12 but is refused. For "list" the id stays 0 and is not used.
            if (args->id.empty() || ec != std::errc() || end != args->id.data() + args->id.size()) {
                std::cerr << "sugarlane-cli backpack use: the item id is a number, not \"" << args->id
                          << "\"\n";
                std::exit(2);
            }
        }
        runAndExit(options, [&] { return runBackpack(options, *args, id); });
    });
}

} // namespace sl
