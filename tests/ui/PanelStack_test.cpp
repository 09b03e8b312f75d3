/*
 * Tests the panel stack: opening, covering, uncovering, queueing and closing dialogs, along with
 * the mask behind them and the timing of each movement. The panels here write their hooks into a
 * shared list such as "Pause.OnExit", so a test can compare what was called with where the nodes
 * stand and how many panels are left. Time moves only when a test steps the clock. Most checks
 * therefore stop shortly before and after a movement, since opening or closing only starts it and
 * the panel itself is removed later.
 */
#include "PanelFixture.h"
#include "platform/DataError.h"
#include "platform/Log.h"
#include "ui/PanelBase.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace sl::test {
namespace {

using Calls = std::vector<std::string>;

// Two members may share one path: the binder is given both the Button and the Image of the same
// node.
struct DialogDetail {
    Button* RetrytButton_Button = nullptr;
    Image* RetrytButton_Image = nullptr;
    Text* Title_Text = nullptr;
    void Bind(const PanelBinder& bind) {
        bind(RetrytButton_Button, "bg_ft/RetrytButton");
        bind(RetrytButton_Image, "bg_ft/RetrytButton");
        bind(Title_Text, "bg_ft/Title");
    }
};

// A dialog that records its hooks into a shared list.
class RecordingPanel : public PanelBase<DialogDetail> {
  public:
    // The list is held by reference and belongs to the fixture, so the panels must not outlive it.
    explicit RecordingPanel(Calls& calls, UIType kind = UIType::POP) : calls_(calls), kind_(kind) {}
    UIType GetUIType() const override { return kind_; }
    void SetAllMemberValue() override {
        // The base call has to come first because it binds the detail. Before it,
        // RetrytButton_Button is still null and the next line would fail.
        PanelBase::SetAllMemberValue();
        detail.RetrytButton_Button->onClick = [this] { OnRetrytButton(); };
    }
    void InitUI() override { record("InitUI"); }
    void OnPause() override { record("OnPause"); }
    void OnResume() override { record("OnResume"); }
    void OnExit() override { record("OnExit"); }
    // Being virtual, it lets a derived panel change what the button does without setting the
    // handler again.
    virtual void OnRetrytButton() { record("OnRetrytButton"); }
    std::function<void()> onRetry;

  private:
    // The entry starts with the type the panel was opened as, so one class can stand for several
    // panels and still be told apart.
    void record(const std::string& hook) { calls_.push_back(std::string(toString(uiType)) + "." + hook); }
    Calls& calls_;
    UIType kind_;
};

class PanelStack : public PanelFixture {
  protected:
    PanelStack() {
        makeUI();
        // Setting is registered although its layout does not exist, so opening it gets past the
        // class lookup and fails at the template.
        for (auto type : {UIPanelType::Pause, UIPanelType::Win, UIPanelType::Lose, UIPanelType::Setting})
            ui->RegisterPanel(type, [this] { return std::make_unique<RecordingPanel>(calls); });
        ui->RegisterPanel(UIPanelType::RateUs,
                          [this] { return std::make_unique<RecordingPanel>(calls, UIType::STATIC); });
    }
    UIPanelType front() const { return ui->Top()->GetUIPanelType(); }

    // The lowest y a node reaches over some seconds, and the highest after that.
    struct Swing {
        float lowest = 1e9f;
        float highestAfterLowest = -1e9f;
    };
    // Each new low restarts the high from that point. For a drop from 960 to -30 that rises to 13
    // and settles at 0, the result is -30 and 13, and the starting height of 960 is forgotten.
    Swing follow(const Node& node, double s) {
        Swing swing;
        const double end = clock.time() + s;
        // The tolerance keeps a rounding error in the summed frame times from adding one more
        // frame.
        while (clock.time() + 1e-9 < end) {
            clock.advanceFrame();
            if (node.position.y < swing.lowest) {
                swing.lowest = node.position.y;
                swing.highestAfterLowest = node.position.y;
            }
            swing.highestAfterLowest = std::max(swing.highestAfterLowest, node.position.y);
        }
        return swing;
    }

    Calls calls;
};

TEST_F(PanelStack, OpeningTheTypeInFrontDoesNothingEvenWithAQueue) {
    ASSERT_NE(ui->OpenPanel(UIPanelType::Pause), nullptr);
    // The request is dropped whole: no panel is returned and the queue that came with it is not
    // kept either.
    EXPECT_EQ(ui->OpenPanel(UIPanelType::Pause, {UIPanelType::Win}), nullptr);
    // GetUICount() counts the stack, while LiveCount() counts the panels that still exist, so the
    // second can lag behind while a closed panel is on its way out.
    EXPECT_EQ(ui->GetUICount(), 1);
    EXPECT_EQ(ui->LiveCount(), 1u);
    EXPECT_TRUE(ui->GetListUIType().empty());
    // The type below the front one is not "in front": it opens again on top.
    ui->OpenPanel(UIPanelType::Win);
    EXPECT_NE(ui->OpenPanel(UIPanelType::Pause), nullptr);
    EXPECT_EQ(ui->GetUICount(), 3);
}

TEST_F(PanelStack, AQueueOpensOneAtATimeInOrderAndKeepsTheMaskUntilItIsEmpty) {
    ui->OpenPanel(UIPanelType::Win, {UIPanelType::Lose, UIPanelType::Pause, UIPanelType::Lose});
    seconds(1);
    // Win opened at once and is not part of the queue. Lose appears twice, because a queue may
    // hold the same type again.
    EXPECT_EQ(ui->GetListUIType(), (std::vector{UIPanelType::Lose, UIPanelType::Pause, UIPanelType::Lose}));
    std::vector<UIPanelType> opened;
    for (int i = 0; i < 4; ++i) {
        // Each close takes the front panel away and opens the next in the queue, so the count
        // stays at 1 for three rounds and falls to 0 in the fourth.
        ui->ClosePanel(true, false);
        seconds(1);
        ASSERT_EQ(ui->GetUICount(), i < 3 ? 1 : 0) << i;
        if (i == 3)
            break;
        // The stack is empty for a moment between two queued panels, but the mask must not fade,
        // or the screen would flicker.
        EXPECT_TRUE(mask->visible) << i;
        EXPECT_FLOAT_EQ(mask->alpha, 1) << i;
        opened.push_back(front());
    }
    EXPECT_EQ(opened, (std::vector{UIPanelType::Lose, UIPanelType::Pause, UIPanelType::Lose}));
    // The last close: the exit movement (0.35 s) and then the mask's fade (0.15 s) end later.
    EXPECT_FALSE(mask->visible);
    EXPECT_EQ(ui->LiveCount(), 0u);
}

TEST_F(PanelStack, TheLastCloseFadesTheMaskAfterTheExitMovementThenDestroysThePanel) {
    ui->OpenPanel(UIPanelType::Pause);
    EXPECT_TRUE(mask->visible);
    // The mask is switched on at once but starts fully transparent, and by 0.2 s it has faded in.
    EXPECT_FLOAT_EQ(mask->alpha, 0);
    seconds(0.2);
    EXPECT_FLOAT_EQ(mask->alpha, 1);
    seconds(0.5);
    ui->ClosePanel(true, false);
    seconds(0.34);
    EXPECT_FLOAT_EQ(mask->alpha, 1) << "the mask waits for the exit movement";
    // This is 0.44 s after the close: the exit movement ended at 0.35 s and the fade runs until
    // 0.5 s.
    seconds(0.1);
    EXPECT_LT(mask->alpha, 1);
    EXPECT_TRUE(mask->visible);
    seconds(0.1);
    EXPECT_FALSE(mask->visible);
    // The panel is removed after the fade has ended, so one more frame is given before counting.
    frames(1);
    EXPECT_EQ(ui->LiveCount(), 0u);
    EXPECT_EQ(canvas.root().findChild("PausePanel"), nullptr);
    EXPECT_EQ(calls.back(), "Pause.OnExit");
}

TEST_F(PanelStack, ClosingWithoutTheExitMovementNeverMovesThePanel) {
    // (type, isShowExit): a POP panel closed without the movement, a STATIC one either way.
    const std::pair<UIPanelType, bool> cases[] = {
        {UIPanelType::Pause, false}, {UIPanelType::RateUs, false}, {UIPanelType::RateUs, true}};
    for (auto [type, isShowExit] : cases) {
        SCOPED_TRACE(std::string(toString(type)) + (isShowExit ? " shown" : " at once"));
        ui->OpenPanel(type, {});
        seconds(1);
        // The node is fetched before the close, because Top() no longer leads to this panel
        // afterwards.
        Node& node = ui->Top()->node();
        ui->ClosePanel(isShowExit, false);
        // Only the mask's fade (0.15 s) comes before the removal.
        for (int frame = 0; frame < 9; ++frame) {
            EXPECT_FLOAT_EQ(node.position.y, 0);
            frames(1);
        }
        EXPECT_FALSE(mask->visible);
        frames(1);
        EXPECT_EQ(ui->LiveCount(), 0u);
    }
    // With a panel below, the mask stays and the removal is immediate.
    ui->OpenPanel(UIPanelType::Win);
    BasePanel* panel = ui->OpenPanel(UIPanelType::Pause);
    seconds(1);
    ui->ClosePanel(false, false);
    // No frame has run since the close, so the panel was marked as removed inside the call itself.
    EXPECT_TRUE(panel->removed());
    EXPECT_FLOAT_EQ(panel->node().position.y, 0);
}

TEST_F(PanelStack, PopDropsInWhileStaticAppearsInPlaceAfterATenth) {
    Node& pop = ui->OpenPanel(UIPanelType::Pause)->node();
    EXPECT_FLOAT_EQ(pop.position.y, 960);
    frames(6); // 0.1 s
    // Six frames after opening, the panel still waits above the screen, and the drop only starts
    // from here.
    EXPECT_FLOAT_EQ(pop.position.y, 960);
    // 0.46 s cover the whole drop with both overshoots, so the panel must rest exactly at 0
    // afterwards.
    const Swing swing = follow(pop, 0.46);
    EXPECT_NEAR(swing.lowest, -30, 3) << "past its place by 30";
    EXPECT_NEAR(swing.highestAfterLowest, 13, 3) << "then back above it by 13";
    EXPECT_FLOAT_EQ(pop.position.y, 0);

    Node& still = ui->OpenPanel(UIPanelType::RateUs)->node();
    EXPECT_FLOAT_EQ(still.position.y, 960);
    frames(5);
    EXPECT_FLOAT_EQ(still.position.y, 960);
    // The sixth frame completes the 0.1 s, and the panel jumps from 960 to 0 without any position
    // in between.
    frames(1);
    EXPECT_FLOAT_EQ(still.position.y, 0);
}

TEST_F(PanelStack, ACoveredPanelLeavesUpwardsAndTheUncoveredStaticPanelDropsInLikeAPopOne) {
    BasePanel* below = ui->OpenPanel(UIPanelType::RateUs);
    seconds(0.5);
    ui->OpenPanel(UIPanelType::Pause);
    EXPECT_EQ(calls.back(), "RateUs.OnPause");
    // The covered panel refuses touches at once, before its movement has begun.
    EXPECT_FALSE(below->canvasGroup->blocksRaycasts);
    float highest = below->node().position.y;
    for (int frame = 0; frame < 23; ++frame) { // 0.37 s
        frames(1);
        highest = std::max(highest, below->node().position.y);
    }
    // It first rises by about 30 and then ends at -960, fully transparent.
    EXPECT_NEAR(highest, 30, 3);
    EXPECT_FLOAT_EQ(below->node().position.y, -960);
    EXPECT_FLOAT_EQ(below->node().alpha, 0);

    ui->ClosePanel(true, false);
    EXPECT_TRUE(below->canvasGroup->blocksRaycasts);
    EXPECT_FLOAT_EQ(below->node().alpha, 1);
    // Uncovering puts the panel above the screen at once, visible and open to touches, though it
    // does not move until the front panel has had time to leave.
    EXPECT_FLOAT_EQ(below->node().position.y, 960);
    // 27 frames are 0.45 s, just inside the wait of 0.46 s.
    frames(27);
    EXPECT_FLOAT_EQ(below->node().position.y, 960) << "waits 0.46 s";
    const Swing swing = follow(below->node(), 0.45);
    EXPECT_NEAR(swing.lowest, -30, 3);
    EXPECT_NEAR(swing.highestAfterLowest, 13, 3);
    // OnResume must come after the drop and not with the close. It is still missing after 54
    // frames and there after 56.
    EXPECT_NE(calls.back(), "RateUs.OnResume");
    frames(2);
    EXPECT_FLOAT_EQ(below->node().position.y, 0);
    EXPECT_EQ(calls.back(), "RateUs.OnResume");
}

TEST_F(PanelStack, APanelClosedWhileDroppingInStaysGoneAndOneOpenedDuringTheMaskFadeKeepsTheMask) {
    ui->OpenPanel(UIPanelType::Pause);
    frames(2); // its drop has not begun yet
    ui->OpenPanel(UIPanelType::Win);
    // front() of the stack is the bottom panel, here Pause, while Top() gives the one in front.
    BasePanel* covered = ui->Stack().front();
    seconds(1);
    // The drop of Pause was still waiting when Win covered it. If that wait were not cancelled,
    // the panel would come back to 0 behind Win.
    EXPECT_FLOAT_EQ(covered->node().position.y, -960);

    ui->ClosePanel(false, false);
    seconds(1);
    ui->ClosePanel(true, false);
    // The exit movement takes 0.35 s and the fade lasts until 0.5 s, so Lose opens in the middle
    // of the fade.
    seconds(0.4); // exit done, mask fading out
    ASSERT_TRUE(mask->visible);
    ui->OpenPanel(UIPanelType::Lose);
    seconds(0.5);
    EXPECT_TRUE(mask->visible);
    // A fade that ran on would hide the mask under the new panel, so opening has to stop it and
    // bring the mask back to full.
    EXPECT_FLOAT_EQ(mask->alpha, 1);
    EXPECT_EQ(ui->GetUICount(), 1);
    // Only Lose is left, which means that the interrupted fade did not keep Pause from being
    // removed.
    EXPECT_EQ(ui->LiveCount(), 1u);
}

// A dialog whose timed entry does more after the movement.
class CountdownPanel : public RecordingPanel {
  public:
    using RecordingPanel::RecordingPanel;
    // Waiting on the base entry keeps the normal movement, and what follows runs once that entry
    // has finished. This happens by the sixth frame, when a dropping panel still stands at 960, so
    // entered does not mean that the panel has arrived.
    Sequence OnEnter() override {
        co_await BasePanel::OnEnter();
        entered = true;
    }
    bool entered = false;
};

TEST_F(PanelStack, AnOverriddenEntryKeepsTheMovementAndGoesOnWhenCovered) {
    data.write("UIPanelType.json", R"({"infoList": [{"panelTypeString": "Lottery", "path": "Panels/WinPanel"},
                                                   {"panelTypeString": "Win", "path": "Panels/WinPanel"}]})");
    // The new UI is needed to read the list just written, and it knows none of the classes
    // registered on the old one.
    makeUI();
    ui->RegisterPanel(UIPanelType::Lottery, [this] { return std::make_unique<CountdownPanel>(calls); });
    ui->RegisterPanel(UIPanelType::Win, [this] { return std::make_unique<RecordingPanel>(calls); });
    auto* shown = static_cast<CountdownPanel*>(ui->OpenPanel(UIPanelType::Lottery));
    frames(6);
    EXPECT_TRUE(shown->entered);
    seconds(1);
    EXPECT_FLOAT_EQ(shown->node().position.y, 0);
    ui->ClosePanel(false, false);
    seconds(1);

    auto* covered = static_cast<CountdownPanel*>(ui->OpenPanel(UIPanelType::Lottery));
    ASSERT_NE(covered, nullptr);
    // One frame is less than the 0.1 s of the entry, so the panel is covered while its own OnEnter
    // is still waiting.
    frames(1);
    ui->OpenPanel(UIPanelType::Win);
    seconds(1);
    // Covering ends the movement but not the coroutine: the lines after the wait still run, while
    // the panel itself stays at -960.
    EXPECT_TRUE(covered->entered);
    EXPECT_FLOAT_EQ(covered->node().position.y, -960);
}

TEST_F(PanelStack, ClearAllUIClosesWithoutUncoveringOrDequeuing) {
    ui->OpenPanel(UIPanelType::Pause, {UIPanelType::Lose});
    ui->OpenPanel(UIPanelType::Win);
    seconds(1);
    // The second argument closes the front panel alone. Pause stays covered below it and Lose
    // stays in the queue, although the stack would otherwise bring Pause back.
    ui->ClosePanel(true, true);
    seconds(1);
    EXPECT_EQ(ui->GetUICount(), 1);
    EXPECT_FLOAT_EQ(ui->Top()->node().position.y, -960) << "not uncovered";
    EXPECT_EQ(ui->GetListUIType(), (std::vector{UIPanelType::Lose}));
}

TEST_F(PanelStack, TheFirstFrameBindsTheDetailByPathFillsTextsAndRunsInitUI) {
    text = [](const std::string& key) { return "text of " + key; };
    // The text source is handed over when the UI is made, so it has to be set first.
    makeUI();
    ui->RegisterPanel(UIPanelType::Pause, [this] { return std::make_unique<RecordingPanel>(calls); });
    auto* panel = static_cast<RecordingPanel*>(ui->OpenPanel(UIPanelType::Pause));
    // Opening only creates the panel. Code that needs the detail has to wait for the first frame,
    // as the pointers are null until then.
    EXPECT_EQ(panel->detail.RetrytButton_Button, nullptr) << "bound at the first frame, not on opening";
    frames(1);
    ASSERT_NE(panel->detail.RetrytButton_Button, nullptr);
    EXPECT_EQ(&panel->detail.RetrytButton_Button->node(), panel->node().find("bg_ft/RetrytButton"));
    EXPECT_EQ(panel->detail.RetrytButton_Image->sprite(), "Img/Panel/button");
    EXPECT_EQ(panel->detail.Title_Text->text(), "text of TITLE_KEY");
    EXPECT_EQ(calls, (Calls{"Pause.InitUI"}));
}

TEST_F(PanelStack, ATapReachesTheFrontPanelsButtonAndAHandlerMayCloseItsOwnPanel) {
    auto* panel = static_cast<RecordingPanel*>(ui->OpenPanel(UIPanelType::Pause));
    // The panel has to rest at 0, or the button would not be under the tapped point.
    seconds(1);
    finger.tap(0, -150);
    frames(2);
    EXPECT_EQ(calls.back(), "Pause.OnRetrytButton");
    EXPECT_TRUE(ui->TookFinger());

    // This replaces the handler that records the hook, so the panel is closed while its own button
    // is still being handled.
    panel->detail.RetrytButton_Button->onClick = [this] { ui->ClosePanel(false, false); };
    finger.tap(0, -150);
    frames(2);
    EXPECT_EQ(ui->GetUICount(), 0);
    // 0.2 s outlast the mask's fade of 0.15 s, after which the closed panel must really be
    // destroyed.
    seconds(0.2);
    EXPECT_EQ(ui->GetUICount(), 0);
    EXPECT_EQ(ui->LiveCount(), 0u);
}

TEST_F(PanelStack, APanelMovingAwayRefusesTapsAndTheOneInFrontGetsThem) {
    auto* below = static_cast<RecordingPanel*>(ui->OpenPanel(UIPanelType::Pause));
    seconds(1);
    auto* above = static_cast<RecordingPanel*>(ui->OpenPanel(UIPanelType::Win));
    frames(1);
    // Both lie on the same spot for a moment: the covered one refuses touches while it leaves.
    below->node().position.y = 0;
    // The positions are set by hand in the middle of the movements, so that both buttons lie under
    // the same tap.
    above->node().position.y = 0;
    finger.tap(0, -150);
    frames(2);
    EXPECT_EQ(calls.back(), "Win.OnRetrytButton");
    // With the front panel out of reach only the covered button is left under the finger, and the
    // last recorded call must still be the one from Win.
    above->node().position.y = 2000;
    finger.tap(0, -150);
    frames(2);
    EXPECT_EQ(calls.back(), "Win.OnRetrytButton") << "the covered panel took a tap";
}

class FailingPanel : public RecordingPanel {
  public:
    // The flag picks the single place that fails: true throws once in InitUI, false lets the
    // set-up pass and throws in each OnUpdate.
    FailingPanel(Calls& calls, bool failSetUp) : RecordingPanel(calls), failSetUp_(failSetUp) {}
    void InitUI() override {
        if (failSetUp_)
            throw std::runtime_error("no such row");
    }
    void OnUpdate() override {
        if (!failSetUp_)
            throw std::runtime_error("lost the counter");
    }

  private:
    bool failSetUp_;
};

struct BadPathDetail {
    // The layouts have no child called Nowhere below bg_ft, so binding this member fails.
    Button* Nowhere_Button = nullptr;
    void Bind(const PanelBinder& bind) { bind(Nowhere_Button, "bg_ft/Nowhere"); }
};
class BadPathPanel : public PanelBase<BadPathDetail> {};

TEST_F(PanelStack, ErrorsInSetUpAndPerFrameHooksAreLoggedAndThePanelStaysUp) {
    ui->RegisterPanel(UIPanelType::Pause, [this] { return std::make_unique<FailingPanel>(calls, true); });
    ui->RegisterPanel(UIPanelType::Win, [this] { return std::make_unique<FailingPanel>(calls, false); });
    ui->RegisterPanel(UIPanelType::Lose, [] { return std::make_unique<BadPathPanel>(); });
    LogCapture log;
    ui->OpenPanel(UIPanelType::Pause);
    frames(1);
    EXPECT_TRUE(log.contains("UI error :no such row"));
    ui->OpenPanel(UIPanelType::Win);
    // Several frames are run because the first one also does the set-up, and OnUpdate may go on
    // throwing without the panel being taken down.
    frames(3);
    EXPECT_TRUE(log.contains("UI Update error :lost the counter"));
    ui->OpenPanel(UIPanelType::Lose);
    frames(1);
    EXPECT_TRUE(log.contains("UI error :no child \"bg_ft/Nowhere\" below LosePanel"));
    seconds(1);
    EXPECT_EQ(ui->GetUICount(), 3);
    // The panel whose binding failed has still dropped into its place, so an error in the set-up
    // does not stop the entry.
    EXPECT_FLOAT_EQ(ui->Top()->node().position.y, 0);
}

TEST_F(PanelStack, AMissingTemplateOrListEntryIsADataErrorBeforeAnythingChanges) {
    ui->OpenPanel(UIPanelType::Pause);
    seconds(1);
    try {
        // Setting has a class and a list entry but no layout file. The error must come before
        // Pause is covered or anything is pushed.
        ui->OpenPanel(UIPanelType::Setting);
        ADD_FAILURE() << "opened";
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), "Panels/MissingPanel");
    }
    ui->RegisterPanel(UIPanelType::Lottery, [this] { return std::make_unique<RecordingPanel>(calls); });
    // Lottery has a class but no entry in the list, which is an error in the data as well.
    EXPECT_THROW(ui->OpenPanel(UIPanelType::Lottery), DataError);
    seconds(1);
    EXPECT_EQ(ui->GetUICount(), 1);
    EXPECT_FLOAT_EQ(ui->Top()->node().position.y, 0) << "the front panel was not covered";
    EXPECT_TRUE(calls.empty() || calls.back() != "Pause.OnPause");

    LogCapture log;
    // The class is looked up before the list, so a type with neither is logged and answered with
    // null instead of throwing.
    EXPECT_EQ(ui->OpenPanel(UIPanelType::Shop), nullptr); // listed nowhere, no class either
    EXPECT_TRUE(log.contains("no panel class registered for Shop"));
}

TEST_F(PanelStack, AMalformedPanelListIsADataErrorNamingTheFileAndEntry) {
    // The first entry is valid and the second has an unknown type, so the error has to name index
    // 1, counted from 0.
    data.write("UIPanelType.json", R"({"infoList": [{"panelTypeString": "Pause", "path": "Panels/PausePanel"},
                                                   {"panelTypeString": "Paws", "path": "Panels/Paws"}]})");
    try {
        // The list is checked when the UI is built, not when a panel is opened.
        makeUI();
        ADD_FAILURE() << "accepted";
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), (data.path() / "UIPanelType.json").string());
        EXPECT_EQ(e.place(), "infoList[1]");
        EXPECT_NE(std::string(e.what()).find("\"Paws\" is not a panel type"), std::string::npos);
    }
}

TEST_F(PanelStack, TheStackForgetsItsPanelsWhenTheScreenGoes) {
    auto other = std::make_unique<UICanvas>();
    ui->SetCanvas(other.get());
    ui->RegisterPanel(UIPanelType::Pause, [this] { return std::make_unique<RecordingPanel>(calls); });
    ui->OpenPanel(UIPanelType::Pause, {UIPanelType::Win});
    ui->OpenPanel(UIPanelType::Lose);
    frames(1);
    other.reset(); // the screen is gone with its nodes, mid-movement
    seconds(1);
    // The panels went with their canvas, so the stack and the queue are emptied without the usual
    // closing, and running the clock on must not touch the lost nodes.
    EXPECT_EQ(ui->GetUICount(), 0);
    EXPECT_TRUE(ui->GetListUIType().empty());
    EXPECT_EQ(ui->canvas(), nullptr);

    ui->SetCanvas(&canvas);
    // Forgotten from inside the panel's own button handler (a screen change).
    auto* panel = static_cast<RecordingPanel*>(ui->OpenPanel(UIPanelType::Win));
    seconds(1);
    // ClearUI() empties the stack while a panel of that stack is still inside its click handler,
    // so the panel has to survive until the handler returns.
    panel->detail.RetrytButton_Button->onClick = [this] { ui->ClearUI(); };
    finger.tap(0, -150);
    frames(2);
    EXPECT_EQ(ui->LiveCount(), 0u);
    // The mask is gone at once, without the fade of a normal close.
    EXPECT_FALSE(mask->visible);
    frames(1);
    EXPECT_EQ(canvas.root().findChild("WinPanel"), nullptr);
}

} // namespace
} // namespace sl::test
