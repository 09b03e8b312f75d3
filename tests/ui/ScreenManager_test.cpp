/*
 * Opens and closes screens through a UIManager on the fixture's canvas and clock, with a
 * BaseUIAnimation beside it that supplies the blur. The registered screens append their callbacks
 * to one shared list, and the map's hooks are lambdas that write into fixture members, so a test
 * reads the order of events and their side effects from plain values. Opening and closing both
 * take time: a test has to step the clock with frames() or seconds() before loading, a movement or
 * the removal of a node shows.
 */
#include "PanelFixture.h"
#include "platform/Log.h"
#include "ui/BaseUIAnimation.h"
#include "ui/UIManager.h"
#include "ui/UIPathDefines.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace sl::test {
namespace {

using Calls = std::vector<std::string>;

// A screen that records its life.
class RecordingScreen : public BaseUI {
  public:
    // The list is held by reference and belongs to the fixture, so an entry such as "OnRelease"
    // can still be read once the screen itself is gone.
    RecordingScreen(EnumUIType type, Calls& calls) : type_(type), calls_(calls) {}
    EnumUIType GetUIType() const override { return type_; }
    // The base hook runs first and the name is recorded after it, so an entry stands for a base
    // step that has returned. OnStart and OnRelease keep the same order.
    void OnAwake() override {
        BaseUI::OnAwake();
        calls_.push_back("OnAwake");
    }
    void OnLoadData() override { calls_.push_back("OnLoadData"); }
    void OnStart() override {
        BaseUI::OnStart();
        calls_.push_back("OnStart");
    }
    void OnUpdate(double) override { ++updates; }
    void OnRelease() override {
        BaseUI::OnRelease();
        calls_.push_back("OnRelease");
    }
    int updates = 0;

  private:
    EnumUIType type_;
    Calls& calls_;
};

// All templates share this layout, so a test finds any opened screen by the root name "Screen",
// and "Panel" is the child whose position shows the movement.
const char* kScreenLayout = R"({"name": "Screen", "children": [
    {"name": "Panel", "size": [540, 960], "image": "Img/Panel/frame"}]})";

class ScreenManager : public PanelFixture {
  protected:
    ScreenManager() {
        // Five templates are written but just four types are registered below: GamePanelUI gets a
        // template without a RecordingScreen. WinUI gets neither, which the test for missing
        // templates relies on.
        for (const char* name : {"BeiBaoUI", "ReadBuy", "LoadingSceneUI", "GamePanelUI", "LoseUI"})
            data.write(std::string("Prefabs/UI/") + name + ".json", kScreenLayout);
        makeUI();
        manager = std::make_unique<UIManager>(UIContext{.clock = clock, .templates = templates}, *ui);
        animation = std::make_unique<BaseUIAnimation>(UIContext{.clock = clock, .templates = templates}, *ui);
        for (auto type :
             {EnumUIType::BeiBaoUI, EnumUIType::ReadBuy, EnumUIType::LoadingSceneUI, EnumUIType::LoseUI}) {
            manager->RegisterScreen(type,
                                    [this, type] { return std::make_unique<RecordingScreen>(type, calls); });
        }
        map.setOpenUI = [this](bool open) { mapOpenUI = open; };
        map.enableAddGold = [this] { ++addGoldEnabled; };
        manager->SetMapScreen(&map);
    }
    // The animation goes first, then the manager, while the call list, the map hooks and the base
    // fixture they were built on still exist.
    ~ScreenManager() override {
        animation.reset();
        manager.reset();
    }
    // The cast is unchecked, so ask just for types registered in the constructor; another type
    // would not be a RecordingScreen. A null from GetUI stays null, which lets a test assert on
    // it.
    RecordingScreen* screen(EnumUIType type) const {
        return static_cast<RecordingScreen*>(manager->GetUI(type));
    }

    // The list and the map stand before the manager because the screens refer to the one and the
    // manager is given the address of the other; members are destroyed in reverse order, so both
    // outlive it.
    Calls calls;
    UIManager::MapScreen map;
    // Starts true so that the false seen after an opening can only come from the hook.
    bool mapOpenUI = true;
    int addGoldEnabled = 0;
    std::unique_ptr<UIManager> manager;
    std::unique_ptr<BaseUIAnimation> animation;
};

TEST_F(ScreenManager, AScreenLoadsStartsWithItsMovementAndUpdatesWhileReady) {
    std::vector<std::pair<EnumObjectState, EnumObjectState>> changes;
    manager->OpenUI(EnumUIType::BeiBaoUI, {std::any(7)});
    RecordingScreen* beiBao = screen(EnumUIType::BeiBaoUI);
    ASSERT_NE(beiBao, nullptr);
    // OpenUI has already left the screen in Loading by now, so the subscriber sees a single
    // change, given as the new state and then the old: Ready, Loading.
    beiBao->subscribe(
        [&](BaseUI&, EnumObjectState now, EnumObjectState before) { changes.emplace_back(now, before); });
    EXPECT_EQ(beiBao->state(), EnumObjectState::Loading);
    // Awaking happens inside OpenUI itself, while starting and loading wait for the next frame.
    EXPECT_EQ(calls, (Calls{"OnAwake"}));
    EXPECT_TRUE(dataManager.bGameingOpenUI);
    EXPECT_FALSE(mapOpenUI);
    EXPECT_EQ(&manager->GetUIObject(EnumUIType::BeiBaoUI), &beiBao->node());

    frames(1);
    EXPECT_EQ(calls, (Calls{"OnAwake", "OnStart", "OnLoadData"}));
    EXPECT_EQ(beiBao->state(), EnumObjectState::Ready);
    EXPECT_EQ(changes, (std::vector{std::pair{EnumObjectState::Ready, EnumObjectState::Loading}}));
    Node& panel = *beiBao->node().findChild("Panel");
    // The movement begins with the panel 1500 above its place, and the checks below follow it down
    // to 0.
    EXPECT_FLOAT_EQ(panel.position.y, 1500);
    frames(1); // after 0.01 s: the blur, then down past its place by 50 and back
    EXPECT_FLOAT_EQ(animation->blurRadius, 0.5f);
    seconds(0.31);
    EXPECT_FLOAT_EQ(panel.position.y, 0);
    // A lower bound rather than an exact count, so the test does not hang on how many frames the
    // time is cut into.
    EXPECT_GT(beiBao->updates, 15);
}

TEST_F(ScreenManager, ASecondScreenIsRefusedExceptTheOfferConfirmationAndNothingOpensWhileTheMapScrolls) {
    manager->OpenUI(EnumUIType::BeiBaoUI);
    manager->OpenUI(EnumUIType::LoseUI);
    EXPECT_FALSE(manager->IsOpen(EnumUIType::LoseUI));
    // ReadBuy opens over BeiBaoUI, where LoseUI was turned away a moment ago.
    manager->OpenUI(EnumUIType::ReadBuy);
    EXPECT_TRUE(manager->IsOpen(EnumUIType::ReadBuy));

    manager->CloseUIAll();
    frames(1);
    // Nothing is open any more, so the refusals below come from the scrolling alone, and ReadBuy's
    // exception does not help it here.
    dataManager.bLevelMoveing = true;
    manager->OpenUI(EnumUIType::ReadBuy);
    manager->OpenUI(EnumUIType::BeiBaoUI);
    EXPECT_FALSE(manager->IsOpen(EnumUIType::ReadBuy));
    EXPECT_FALSE(manager->IsOpen(EnumUIType::BeiBaoUI));
    // False shows two things: CloseUIAll cleared the flag that BeiBaoUI had set, and the refused
    // openings did not set it again.
    EXPECT_FALSE(dataManager.bGameingOpenUI);
}

TEST_F(ScreenManager, AScreenClosesWithItsMovementThenIsReleasedAndDestroyed) {
    manager->OpenUI(EnumUIType::BeiBaoUI);
    seconds(1);
    RecordingScreen* beiBao = screen(EnumUIType::BeiBaoUI);
    // Set by hand so that the false expected after CloseUI proves a reset.
    dataManager.OpenUILive_Money = true;
    beiBao->CloseUI();
    // The flags, the map hooks and the blur are put back within CloseUI, while the manager still
    // lists the screen until its movement is over.
    EXPECT_FALSE(dataManager.bGameingOpenUI);
    EXPECT_FALSE(dataManager.OpenUILive_Money);
    EXPECT_TRUE(mapOpenUI);
    EXPECT_EQ(addGoldEnabled, 1);
    EXPECT_FLOAT_EQ(animation->blurRadius, 0);
    EXPECT_TRUE(manager->IsOpen(EnumUIType::BeiBaoUI)) << "until the movement ends";
    seconds(0.32);
    EXPECT_FALSE(manager->IsOpen(EnumUIType::BeiBaoUI));
    EXPECT_EQ(calls.back(), "OnRelease");
    // The release is already recorded at this point; the node is looked for on the canvas after
    // one more frame.
    frames(1);
    EXPECT_TRUE(canvas.root().find("Screen") == nullptr);
    // Now another screen may open.
    manager->OpenUI(EnumUIType::LoseUI);
    EXPECT_TRUE(manager->IsOpen(EnumUIType::LoseUI));

    // In a level the add-gold button of the map is left alone.
    dataManager.ChangeSceneType = EnumSceneType::GameScene;
    // The count stays at the 1 left by the first closing, so this second closing did not call the
    // hook.
    screen(EnumUIType::LoseUI)->CloseUI();
    EXPECT_EQ(addGoldEnabled, 1);
}

TEST_F(ScreenManager, CloseAllLeavesTheLoadingOverlayOnScreen) {
    // Given as a list, all three open together, although a second single OpenUI is refused in the
    // test above.
    manager->OpenUI(false, {EnumUIType::BeiBaoUI, EnumUIType::LoadingSceneUI, EnumUIType::GamePanelUI});
    ASSERT_TRUE(manager->IsOpen(EnumUIType::GamePanelUI)) << "a template without a behaviour opens plainly";
    // Taken before the closing, so the checks on the overlay need not ask the manager for it
    // afterwards.
    RecordingScreen* overlay = screen(EnumUIType::LoadingSceneUI);
    manager->CloseUIAll();
    frames(1);
    EXPECT_FALSE(manager->IsOpen(EnumUIType::BeiBaoUI));
    EXPECT_FALSE(manager->IsOpen(EnumUIType::GamePanelUI));
    EXPECT_FALSE(overlay->released());
    EXPECT_TRUE(overlay->node().shown());
    EXPECT_EQ(canvas.root().children().size(), 2u) << "the mask and the overlay";
}

TEST_F(ScreenManager, ScreensThatAreNotOpenOrHaveNoTemplateChangeNothing) {
    LogCapture log;
    // The same missing screen is reported in two ways: CloseUI logs the message and returns,
    // GetUIObject throws it as std::out_of_range.
    manager->CloseUI(EnumUIType::WinUI);
    EXPECT_TRUE(log.contains("dicOpenUIs TryGetValue Failure! _uiType :WinUI"));
    try {
        manager->GetUIObject(EnumUIType::WinUI);
        // Reached when nothing was thrown; without it a silent return would pass the test.
        ADD_FAILURE() << "found";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "dicOpenUIs TryGetValue Failure! _uiType :WinUI");
    }
    // No template: nothing recorded, and the flags are as they were, so screens still open later.
    manager->OpenUI(EnumUIType::WinUI);
    EXPECT_FALSE(manager->IsOpen(EnumUIType::WinUI));
    EXPECT_FALSE(dataManager.bGameingOpenUI);
    EXPECT_TRUE(mapOpenUI);
    manager->OpenUI(EnumUIType::None);
    EXPECT_FALSE(dataManager.bGameingOpenUI);
    manager->OpenUI(EnumUIType::BeiBaoUI);
    EXPECT_TRUE(manager->IsOpen(EnumUIType::BeiBaoUI));
}

TEST(ScreenPaths, TemplatesAreNamedAfterTheTypeWithTheFewExceptions) {
    EXPECT_EQ(UIPathDefines::GetPrefabPathByType(EnumUIType::BeiBaoUI), "Prefabs/UI/BeiBaoUI");
    // This and the next two are the exceptions: TestOne becomes TestUIOne and BuyDaojuLbUI2 loses
    // its "UI", so joining the folder and the type's name would miss these templates.
    EXPECT_EQ(UIPathDefines::GetPrefabPathByType(EnumUIType::TestOne), "Prefabs/UI/TestUIOne");
    EXPECT_EQ(UIPathDefines::GetPrefabPathByType(EnumUIType::LoadingbyOut), "Prefabs/UI/LoadingUIByOut");
    EXPECT_EQ(UIPathDefines::GetPrefabPathByType(EnumUIType::BuyDaojuLbUI2), "Prefabs/UI/BuyDaojuLb2");
    EXPECT_EQ(UIPathDefines::GetPrefabPathByType(static_cast<EnumUIType>(20)), "");
}

} // namespace
} // namespace sl::test
