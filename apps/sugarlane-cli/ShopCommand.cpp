/*
 * Runs the gold shop from the command line by working the game's own panels. The callback checks
 * that an argument is present where one is needed, and runShop then builds a MapSession, opens the
 * panel the action needs and passes it to the function that lists, buys or takes an offer. After a
 * press, session.seconds lets the game run on before the outcome is read. Purchases take an
 * Inventory before and after and report the difference, and everything printed as a result goes
 * through one CommandReport.
 */
#include "ShopCommand.h"

#include "Inventory.h"
#include "MapSession.h"
#include "RunAndExit.h"
#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "platform/DataError.h"
#include "platform/Node.h"
#include "platform/local/LocalPurchaseService.h"
#include "progress/AwardCataloguePanel.h"
#include "progress/BuyGoldPanel.h"
#include "progress/DailyOffers.h"
#include "progress/ReadBuyPanel.h"
#include "progress/TimeFormat.h"
#include "progress/UserManager.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/UI.h"

#include <iostream>
#include <memory>

namespace sl {

namespace {

struct ShopArgs {
    std::string now;
    std::string action;
    // A product key for buy and a single digit for offer; list and rewards do not read it.
    std::string what;
    bool cancel = false;
    bool json = false;
};

// Passed to session.seconds after a panel is opened or a purchase is answered, before the result
// is read.
constexpr double kOpenSeconds = 1;

// Returns null, with the message already printed, unless the shop exists and is the top panel; a
// shop covered by another panel counts as not open.
BuyGoldPanel* openShop(MapSession& session) {
    // As the map's shop button opens it.
    session.game().ui().OpenPanel(UIPanelType::BuyGold);
    session.seconds(kOpenSeconds);
    BuyGoldPanel* shop = BuyGoldPanel::panel;
    if (!shop || session.game().ui().Top() != shop) {
        std::cerr << "sugarlane-cli shop: the shop did not open\n";
        return nullptr;
    }
    return shop;
}

void listShop(CommandReport& report, BuyGoldPanel& shop, Game& game) {
    const BuyGoldPanelDetail& d = shop.detail;
    nlohmann::ordered_json packs = nlohmann::ordered_json::array();
    // LineProducts runs parallel to the panel's lines, so one index gives both the product key and
    // its texts.
    for (std::size_t i = 0; i < d.Lines.size(); ++i) {
        const GoldLineNodes& line = d.Lines[i];
        // A hidden lives label is stored as an empty text, which the plain listing below takes as
        // the sign to leave lives out.
        packs.push_back({{"product", shop.LineProducts()[i]},
                         {"gold", line.Amount->text()},
                         {"bonus", line.Bonus->text()},
                         {"lives", line.Lives->node().visible ? line.Lives->text() : ""},
                         {"price", line.Price->text()},
                         {"sale", line.Sale->visible}});
    }
    // Gifts and the ads product carry no "gold" entry; the plain listing tells them from gold
    // packs by that.
    for (std::size_t i = 0; i < d.Gifts.size(); ++i)
        packs.push_back({{"product", BuyGoldPanel::kGifts[i]}, {"price", d.Gifts[i].Price->text()}});
    if (d.AdsFree->visible)
        packs.push_back({{"product", BuyGoldPanel::kAdsFree}, {"price", d.AdsFreePrice_Text->text()}});
    nlohmann::ordered_json offers = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < shop.ShownOffers().size(); ++i) {
        const DailyOffer& offer = shop.ShownOffers()[i];
        // Slots are shown from 1, the same numbering that the offer action takes.
        offers.push_back({{"slot", i + 1},
                          {"item", rewardName(offer.item)},
                          {"count", offer.count},
                          {"price", offer.charged()},
                          {"regular", offer.price}});
    }
    if (report.json()) {
        report["products"] = packs;
        report["offers"] = offers;
    } else {
        for (const auto& pack : packs) {
            // The price starts the text and ends up last. A pack with gold "500", bonus "20", no
            // lives, a sale and price "1.99" reads "500 gold, bonus 20, sale, 1.99"; a gift is
            // just its price.
            std::string line = pack["price"].get<std::string>();
            if (pack.contains("gold"))
                line = pack["gold"].get<std::string>() + " gold, bonus " + pack["bonus"].get<std::string>() +
                       (pack["lives"].get<std::string>().empty() ? ""
                                                                 : ", " + pack["lives"].get<std::string>()) +
                       (pack["sale"].get<bool>() ? ", sale" : "") + ", " + line;
            report.line(pack["product"].get<std::string>(), line);
        }
        // The regular price is added only when it differs: count 3, price 80 and regular 100 end
        // in "x3, 80 gold (instead of 100)".
        for (const auto& offer : offers)
            report.line("offer " + std::to_string(offer["slot"].get<std::size_t>()),
                        offer["item"].get<std::string>() + " x" + std::to_string(offer["count"].get<int>()) +
                            ", " + std::to_string(offer["price"].get<int>()) + " gold" +
                            (offer["price"] != offer["regular"]
                                 ? " (instead of " + std::to_string(offer["regular"].get<int>()) + ")"
                                 : ""));
    }
    // Replaces the empty array set above in JSON mode, so "offers" is either an array or this
    // text.
    if (shop.ShownOffers().empty())
        report["offers"] = "sold out";
    // A positive value is the wait still left; zero or less means the free gold can be taken now.
    const int rest = game.user().GetAdNeedTime();
    report["free gold"] = rest > 0 ? "rests " + TimeFormat::MinutesSeconds(rest) : "ready";
    report["gold"] = game.user().getGold();
}

// Finds the product's button on the open panel, presses it, and answers the local store's
// confirmation with confirm or cancel. Each refusal comes before the store is answered, so a
// refused command never confirms a purchase.
int buyProduct(CommandReport& report, MapSession& session, BuyGoldPanel& shop, const ShopArgs& args) {
    Game& game = session.game();
    const BuyGoldPanelDetail& d = shop.detail;
    // Stays null when the panel has no entry for the product, even though runShop found the key in
    // the product table.
    const Button* button = nullptr;
    for (std::size_t i = 0; i < d.Lines.size(); ++i)
        if (shop.LineProducts()[i] == args.what)
            button = d.Lines[i].BuyButton;
    for (std::size_t i = 0; i < d.Gifts.size(); ++i)
        if (BuyGoldPanel::kGifts[i] == args.what)
            button = d.Gifts[i].BuyButton;
    // Checked apart from the lines and gifts so that a hidden entry gets its own reason instead of
    // the general one below.
    if (args.what == BuyGoldPanel::kAdsFree) {
        if (!d.AdsFree->visible)
            return report.refused("ads were removed already");
        button = d.AdsFreeBuy_Button;
    }
    if (!button)
        return report.refused("the shop shows no " + args.what);
    // The confirmation can be answered from here only through the local store; with another
    // purchase service the cast gives null and the command ends with 1 before any press.
    auto* store = dynamic_cast<LocalPurchaseService*>(game.services().purchases.get());
    if (!store) {
        std::cerr << "sugarlane-cli shop: no local store\n";
        return 1;
    }
    // Taken before the press, so that the comparison at the end covers everything the purchase
    // changed.
    const Inventory before = Inventory::Of(game);
    button->click();
    if (!store->isAsking())
        return report.refused("the store did not ask to confirm " + args.what);
    // The box is read before it is answered, while the store is still asking. The nodes are used
    // without a null check, so the overlay must keep these names.
    const Node& box = *store->overlay().find("Dialog/Box");
    report["product"] = args.what;
    report["title"] = box.findChild("Title")->text;
    report["contents"] = box.findChild("Contents")->text;
    report["price"] = box.findChild("Price")->text;
    args.cancel ? store->cancel() : store->confirm();
    session.seconds(kOpenSeconds);
    // Repeats which answer was given; "granted" is what shows the change in the inventory.
    report["answer"] = args.cancel ? "cancelled" : "bought";
    report["granted"] = Inventory::Granted(before, Inventory::Of(game));
    report["gold"] = game.user().getGold();
    return report.print(0);
}

// `slot` counts from 1 and must not be 0, since slot - 1 is used as an index; runShop lets only 1
// to 6 through.
int takeOffer(CommandReport& report, MapSession& session, BuyGoldPanel& shop, std::size_t slot) {
    Game& game = session.game();
    // The upper end depends on what is left: with 4 offers shown, slot 5 is refused with "only 4
    // offers are left today".
    if (slot > shop.ShownOffers().size())
        return report.refused(shop.ShownOffers().empty()
                                  ? "today's offers are sold out"
                                  : "only " + std::to_string(shop.ShownOffers().size()) +
                                        " offers are left today");
    // A copy, because the offer is still read after Buy, whatever the purchase does to the shop's
    // list.
    const DailyOffer offer = shop.ShownOffers()[slot - 1];
    const Inventory before = Inventory::Of(game);
    shop.OnTab(3);
    shop.detail.Offers[slot - 1].BuyButton->click();
    session.seconds(kOpenSeconds);
    // The press only opens a confirmation; it has to be the top panel before its Buy is called.
    ReadBuy* confirm = ReadBuy::panel;
    if (!confirm || game.ui().Top() != confirm) {
        std::cerr << "sugarlane-cli shop: the offer's confirmation did not open\n";
        return 1;
    }
    report["offer"] = rewardName(offer.item) + " x" + std::to_string(offer.count);
    report["price"] = offer.charged();
    // A false return is reported as too little money, and the offer's currency decides which
    // wording is used.
    if (!confirm->Buy())
        return report.refused(offer.secondCurrency ? "too little of the second currency" : "too little gold");
    session.seconds(kOpenSeconds);
    report["granted"] = Inventory::Granted(before, Inventory::Of(game));
    report["gold"] = game.user().getGold();
    return report.print(0);
}

int listRewards(CommandReport& report, MapSession& session) {
    Game& game = session.game();
    // The cast also gives null for a null panel, so the one check below covers both a panel that
    // did not open and one of another type.
    auto* list = dynamic_cast<AwardCataloguePanel*>(game.ui().OpenPanel(UIPanelType::AwardCatalogue));
    session.seconds(kOpenSeconds);
    if (!list) {
        std::cerr << "sugarlane-cli shop: the video reward list did not open\n";
        return 1;
    }
    const DataTable& table = game.data().dDataAwardCatalogue;
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    // The table's keys are the row numbers as text, "1" to "9". Plain rows are printed as they are
    // read, while JSON collects them and sets them once after the loop.
    for (int row = 1; row <= 9; ++row) {
        const std::string key = std::to_string(row);
        const int id = std::stoi(table.get(key, "icon"));
        const int count = std::stoi(table.get(key, "inumber1"));
        rows.push_back(rewardJson(id, count));
        if (!report.json())
            report.line("row " + key,
                        rewardName(id) + " x" + std::to_string(count) + ", rests " +
                            TimeFormat::MinutesSeconds(std::stoi(table.get(key, "spaceTime"))) +
                            (static_cast<std::size_t>(row - 1) == list->NextSlot() ? "  <- next" : ""));
    }
    if (report.json())
        report["rewards"] = rows;
    report["next"] = list->NextSlot() + 1;
    const int rest = game.user().GetAdNeedTime();
    report["free videos"] = rest > 0 ? "rest " + TimeFormat::MinutesSeconds(rest) : "ready";
    return report.print(0);
}

// Returns 2 for an argument that names nothing, and 1 when a panel fails to open or the data is
// unusable. It catches DataError itself so that the message names the shop command.
int runShop(const LaunchOptions& options, const ShopArgs& args) {
    CommandReport report(args.json);
    try {
        std::size_t slot = 0;
        if (args.action == "offer") {
            // Checked before the session is built, so a bad slot is turned down without starting
            // the game. Exactly one character is accepted, which makes the subtraction below
            // enough: '4' - '0' is 4.
            if (args.what.size() != 1 || args.what[0] < '1' || args.what[0] > '6') {
                std::cerr << "sugarlane-cli shop offer: the slot is 1 to 6, not \"" << args.what << "\"\n";
                return 2;
            }
            slot = static_cast<std::size_t>(args.what[0] - '0');
        }
        // Lives inside the try block, so it is destroyed before runAndExit calls std::exit, which
        // would not destroy it.
        MapSession session(options, deviceTimeOf(args.now));
        Game& game = session.game();
        // Needs the loaded product table, so it can only follow the session. An unknown key ends
        // with 2 here; a known one the panel does not show is left for buyProduct to refuse.
        if (args.action == "buy" && !game.data().dDataPayGold.has(args.what)) {
            std::cerr << "sugarlane-cli shop buy: no product \"" << args.what << "\" (Data/PayGold)\n";
            return 2;
        }
        // Comes before the shop is opened because the rewards have a panel of their own.
        if (args.action == "rewards")
            return listRewards(report, session);
        BuyGoldPanel* shop = openShop(session);
        if (!shop)
            return 1;
        if (args.action == "buy")
            return buyProduct(report, session, *shop, args);
        if (args.action == "offer")
            return takeOffer(report, session, *shop, slot);
        listShop(report, *shop, game);
        return report.print(0);
    } catch (const DataError& error) {
        std::cerr << "sugarlane-cli shop: " << error.what() << "\n";
        return 1;
    }
}

} // namespace

void addShopCommand(CLI::App& app, LaunchOptions& options) {
    // Shared with the callback, since CLI11 writes into these fields after this function has
    // returned.
    auto args = std::make_shared<ShopArgs>();
    auto* shop = app.add_subcommand(
        "shop",
        "The gold shop on the save: list it, buy a product (local store, no money moves), take a daily offer "
        "or list the video rewards");
    // Lets options this subcommand does not know be matched by the parent, so the program's
    // general flags may follow "shop".
    shop->fallthrough();
    addNowOption(*shop, args->now);
    shop->add_option("action", args->action, "list, buy PRODUCT, offer SLOT or rewards")
        ->required()
        ->check(CLI::IsMember({"list", "buy", "offer", "rewards"}));
    shop->add_option("what", args->what, "The product key (gold199 …) or the offer's shown slot (1 … 6)");
    shop->add_flag("--cancel", args->cancel, "Decline the store's confirmation instead of buying");
    shop->add_flag("--json", args->json, "Print the result as one JSON object");
    shop->callback([&options, args] {
        // The parser cannot require "what", as list and rewards go without it; buy and offer are
        // checked here before any game is started.
        if ((args->action == "buy" || args->action == "offer") && args->what.empty()) {
            std::cerr << "sugarlane-cli shop " << args->action << ": say which\n";
            std::exit(2);
        }
        runAndExit(options, [&] { return runShop(options, *args); });
    });
}

} // namespace sl
