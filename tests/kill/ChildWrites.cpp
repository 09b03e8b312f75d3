/*
 * Drives a headless game through one write to a save and reports the outcome as an exit status.
 * runChildWrite opens the save and builds the game on it, then either starts level 1 or hands over
 * to buyBooster or buyGold, which act through the game's own buttons and services. Status 0 means
 * the steps went through, 2 an unknown kind, and 3 or 4 the stage at which a purchase stopped.
 */
#include "ChildWrites.h"

#include "board/BoardDriver.h"
#include "platform/SettingsStore.h"
#include "platform/local/LocalPurchaseService.h"
#include "play/GamePanelUI.h"
#include "progress/Boosters.h"
#include "progress/PayManager.h"
#include "shell/HeadlessGame.h"
#include "ui/BasePanel.h"
#include "ui/Button.h"
#include "ui/UI.h"
#include "ui/UICanvas.h"

#include <fstream>
#include <iterator>
#include <string>

namespace sl::kill {

namespace {

// False when the node carries no Button, so callers can treat that as a failed step.
bool clickAt(HeadlessGame& headless, const Node& node) {
    const Button* button = headless.game().ui().canvas()->get<Button>(node);
    if (!button)
        return false;
    button->click();
    return true;
}

int buyBooster(HeadlessGame& headless, const std::filesystem::path& levelFile) {
    std::ifstream in(levelFile);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    headless.PlayLevel({.number = 30, .text = std::move(text), .fileName = levelFile.filename().string()});
    // No spoon owned: its button opens the booster shop, whose buy button pays gold for it.
    if (!headless.driver().WaitUntilReady(60) || !GamePanelUI::action ||
        !clickAt(headless, *GamePanelUI::action->SkillButtonOf(Put_SkillType::skill_spoon)))
        return 3;
    // The shop need not be open right after the click, so this looks for its buy button before
    // each of up to 600 frames.
    for (int frame = 0; frame < 600; ++frame) {
        const BasePanel* top = headless.game().ui().Top();
        if (top && top->GetUIPanelType() == UIPanelType::BuySkill)
            if (const Node* buy = top->node().find("bg_ft/BuyButton"); buy && clickAt(headless, *buy)) {
                headless.seconds(1);
                return 0;
            }
        headless.frame();
    }
    return 4;
}

int buyGold(HeadlessGame& headless) {
    headless.StartOnMap();
    if (headless.game().pay().BuyProduct("gold199").empty())
        return 3;
    // The purchase stays pending until confirmed, and confirm belongs to the local store, hence
    // the cast.
    auto* store = dynamic_cast<LocalPurchaseService*>(headless.game().services().purchases.get());
    if (!store || !store->confirm())
        return 4;
    headless.seconds(1);
    return 0;
}

} // namespace

int runChildWrite(std::string_view kind, const std::filesystem::path& save,
                  const std::filesystem::path& levelFile) {
    HeadlessGame headless(
        HeadlessGame::Options{.dataDir = SUGARLANE_KILL_DATA_DIR, .store = SettingsStore::open(save)});
    if (kind == "creation") {
        // The save made and start-up's first-run grants, up to the first level's screen.
        headless.Start({.number = 1});
        return 0;
    }
    if (kind == "booster")
        return buyBooster(headless, levelFile);
    if (kind == "purchase")
        return buyGold(headless);
    return 2;
}

} // namespace sl::kill
