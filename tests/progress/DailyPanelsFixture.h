#pragma once

#include "PanelTaps.h"
#include "ProgressFixture.h"
#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "data/LevelManager.h"
#include "platform/GameClock.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/headless/ScriptedAds.h"
#include "platform/headless/ScriptedFinger.h"
#include "platform/headless/ScriptedPurchases.h"
#include "progress/PayManager.h"
#include "progress/ProgressPanels.h"
#include "ui/GameController.h"
#include "ui/Image.h"
#include "ui/UI.h"
#include "ui/UICanvas.h"
#include "ui/UITemplates.h"

#include <memory>
#include <string>
#include <vector>

namespace sl::test {

// The sign-in and the prize wheel on the shipped tables, panel list and layouts, on the map, with
// scripted advertisements, tapped with a finger. The device clock starts at noon of 2026-01-01.
class DailyPanelsTest : public ProgressTest {
  protected:
    static constexpr std::int64_t kDay = 86'400;
    static constexpr std::int64_t kNoon = 1'767'225'600 + kDay / 2;

    DailyPanelsTest() {
        clock.set(kNoon);
        data.setSettingsStore(store.get());
        data.LocalStaticLoadData();
        data.ChangeSceneType = EnumSceneType::LevelScene;
        Node& mask = canvas.createChild(canvas.root(), "Mask", UICanvas::kReferenceSize);
        canvas.add<Image>(mask);
        mask.visible = false;
        ui.SetCanvas(&canvas);
        pay = std::make_unique<PayManager>(data, level, *user, ads, clock);
        registerDailyPanels(ui, {.progress = {data, *user, clock},
                                 .random = random,
                                 .pay = pay.get(),
                                 .playSound = [this](const std::string& key) { sounds.push_back(key); }});
    }
    // Opens a panel and lets it set itself up and drop into place.
    BasePanel& open(UIPanelType type) {
        BasePanel* panel = ui.OpenPanel(type);
        EXPECT_NE(panel, nullptr);
        frames.advanceSeconds(1);
        return *panel;
    }
    // Closes whatever is open and lets it leave.
    void closeAll() {
        while (ui.GetUICount() > 0)
            ui.ClosePanel(false, false);
        frames.advanceSeconds(1);
    }
    Node& child(const BasePanel& panel, const std::string& path) const { return panelChild(panel, path); }
    std::string text(const BasePanel& panel, const std::string& path) const {
        return child(panel, path).text;
    }
    // Shown on screen: the node and every node above it up to the panel.
    bool shown(const BasePanel& panel, const std::string& path) const {
        for (const Node* node = &child(panel, path); node && node != &panel.node(); node = node->parent())
            if (!node->visible)
                return false;
        return true;
    }
    void tap(const BasePanel& panel, const std::string& path) { tapNode(finger, frames, child(panel, path)); }
    std::vector<std::string> toasts() { return toastTexts(controller); }
    int count(std::string_view key) const { return store->getInt(key, 0); }

    Resources resources{SUGARLANE_TEST_DATA_DIR};
    DataManager data{resources};
    GameClock frames;
    Input input;
    sl::ScriptedFinger finger{frames, input};
    UITemplates templates{resources};
    UICanvas canvas;
    UIContext context{.clock = frames,
                      .templates = templates,
                      .input = &input,
                      .text = [](const std::string& key) { return "[" + key + "]"; }};
    Random random{3};
    LevelManager level{data, *store, clock, random};
    ScriptedAds ads;
    // A store for the shop's tests; before the dispatcher, which listens to it until it goes.
    ScriptedPurchases purchases;
    // Before the panel stack: panels still open at the end leave before the dispatcher they use.
    std::unique_ptr<PayManager> pay;
    UI ui{context, resources};
    GameController controller{context};
};

} // namespace sl::test
