/*
 * Checks reward displays, the tap lock, toasts and self-removing notices against their timing. The
 * fixture joins a clock, templates, a canvas and the UI, and until() steps the clock frame by
 * frame, so no test waits for real time. After a step the tests look at the node tree under a
 * canvas root. Many moments are bracketed by one look shortly before and one shortly after.
 */
#include "data/DataManager.h"
#include "platform/GameClock.h"
#include "platform/Geometry.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "ui/BaseUIAnimation.h"
#include "ui/DelayDisablePopup.h"
#include "ui/GameController.h"
#include "ui/UI.h"
#include "ui/UICanvas.h"
#include "ui/UITemplates.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace sl {
namespace {

// The helpers on the shipped templates.
class Helpers : public ::testing::Test {
  protected:
    Helpers() {
        ui.SetCanvas(&canvas);
        // Sounds are recorded by key, so a test can compare the list of what was asked for.
        animation.playSound = [this](const std::string& key) { sounds.push_back(key); };
    }

    // Advances to a time measured from the start of the test.
    void until(double t) {
        // Stops at the first frame at or after t, and does nothing if t has passed. The small
        // tolerance absorbs rounding in the clock: a time a hair under 0.1 counts as 0.1 and costs
        // no extra frame.
        while (clock.time() + 1e-9 < t)
            clock.advanceFrame();
    }
    // Null when no display is open. The tests look it up afresh each time, because the node is
    // removed when the display ends.
    Node* display() const { return canvas.root().findChild("Bgmask"); }
    // Picks out the items by name, since the display also holds other children such as the lights.
    // They come in child order, so back() is taken as the newest item.
    std::vector<const Node*> items() const {
        std::vector<const Node*> found;
        if (display()) {
            for (const auto& child : display()->children()) {
                if (child->name() == "AwardImgObj")
                    found.push_back(child.get());
            }
        }
        return found;
    }

    // The order of these members matters: later ones are built from earlier ones, so the clock,
    // resources and canvas are constructed before the UI and the animation and destroyed after
    // them.
    GameClock clock;
    Resources resources{SUGARLANE_TEST_DATA_DIR};
    DataManager dataManager{resources}; // the tap lock starts open
    UITemplates templates{resources};
    UICanvas canvas;
    UIContext context{.clock = clock, .templates = templates};
    UI ui{context, resources};
    BaseUIAnimation animation{context, ui};
    std::vector<std::string> sounds;
};

TEST_F(Helpers, RewardDisplaysOfNoneOrSevenItemsShowNothing) {
    animation.ShowProp({}, {});
    EXPECT_EQ(animation.propNum, 0);
    animation.ShowProp({1, 2, 3, 4, 5, 6, 7}, {1, 1, 1, 1, 1, 1, 1});
    // propNum takes the number of items asked for even when no display opens, here 7 and above 0.
    EXPECT_EQ(animation.propNum, 7);
    LogCapture log;
    animation.ShowProp({1, 2}, {1});
    EXPECT_TRUE(log.contains("ShowProp: 2 items but 1 counts"));
    until(4);
    EXPECT_EQ(display(), nullptr);
    EXPECT_EQ(animation.bgmaskObj, nullptr);
}

TEST_F(Helpers, EachItemStandsInItsPlaceAfterItsDelay) {
    // Row n - 1 holds the places of a display of n items, measured from the middle of the canvas.
    const std::vector<std::vector<Vec2>> places{
        {{0, 150}},
        {{-150, 150}, {150, 150}},
        {{-250, 150}, {0, 150}, {250, 150.5f}},
        {{-150, 250}, {150, 250}, {-150, 0}, {150, 0}},
        {{-250, 250}, {0, 250}, {250, 250}, {-150, 0}, {150, 0}},
        {{-250, 250}, {0, 250}, {250, 250}, {-250, 0}, {0, 0}, {250, 0}},
    };
    const double delays[] = {0.1, 0.5, 1.0, 1.5, 2.0, 2.5};
    for (std::size_t n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        // The clock runs on from one size to the next, so the delays count from here and not from
        // zero.
        const double start = clock.time();
        animation.ShowProp(std::vector<int>(n, 6), std::vector<int>(n, 1));
        for (std::size_t i = 0; i < n; ++i) {
            // The item must still be missing 0.02 s before its moment and be there at it.
            until(start + delays[i] - 0.02);
            EXPECT_EQ(items().size(), i);
            until(start + delays[i]);
            ASSERT_EQ(items().size(), i + 1);
            const Node& item = *items().back();
            // The height must match exactly, while x may shrink by one factor for the whole
            // display. If the first of two items stood at -120 instead of -150, the factor would
            // be 0.8 and the second would have to stand at 120. The first place has x = 0 only in
            // the row for one item, which never reaches the division.
            EXPECT_EQ(item.position.y, places[n - 1][i].y);
            // A display may be drawn closer together to keep on the screen, keeping its shape.
            if (places[n - 1][i].x == 0)
                EXPECT_EQ(item.position.x, 0);
            else
                EXPECT_FLOAT_EQ(item.position.x / places[n - 1][i].x,
                                items().front()->position.x / places[n - 1][0].x);
            EXPECT_LE(std::abs(item.position.x), std::abs(places[n - 1][i].x));
        }
        // Six items, the longest display, are gone 5.5 s after the start, so 10 s leaves nothing
        // over for the next round.
        until(start + 10);
        EXPECT_EQ(display(), nullptr);
    }
}

// Through the whole display, pops included, no item's picture or count reaches past the screen's
// sides (the second of two items once put its "+50" off the right edge).
TEST_F(Helpers, EveryItemAndItsCountStayOnTheScreenAsTheyPop) {
    constexpr float kHalfScreen = 270; // the reference screen is 540 wide, centred on the canvas
    // Sends the four corners of the node's rectangle through its world matrix, so scale and
    // rotation count as well as position, and returns the greatest distance from the vertical
    // middle line. An unrotated node 100 wide at x = 200 with scale 1.2 reaches 200 + 60 = 260.
    const auto reach = [&](const Node& node) {
        const Vec2 size = canvas.get<RectTransform>(node)->sizeDelta;
        const Affine toCanvas = node.worldMatrix();
        float farthest = 0;
        for (const Vec2 corner : {Vec2{-size.x / 2, -size.y / 2}, Vec2{size.x / 2, size.y / 2},
                                  Vec2{-size.x / 2, size.y / 2}, Vec2{size.x / 2, -size.y / 2}})
            farthest = std::max(farthest, std::abs(toCanvas.apply({corner.x, corner.y, 0}).x));
        return farthest;
    };
    for (std::size_t n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const double start = clock.time();
        animation.ShowProp(std::vector<int>(n, 6), std::vector<int>(n, 50));
        float widest = 0;
        // Measures after each frame, so the largest moment of a pop isn't missed between samples.
        // A display of n items goes after 0.5 n + 2.5 s, so the loop ends 1.5 s later.
        while (clock.time() < start + 0.5 * static_cast<double>(n) + 4) {
            clock.advanceFrame();
            for (const Node* item : items()) {
                widest = std::max(widest, reach(*item));
                widest = std::max(widest, reach(*item->findChild("num")));
            }
        }
        EXPECT_LE(widest, kHalfScreen);
        // The lower bound of 81 also fails a round in which no item was ever found, because widest
        // would still be 0.
        EXPECT_GT(widest, kHalfScreen * 0.3f) << "the items are still drawn at a readable size";
        EXPECT_EQ(display(), nullptr);
    }
}

TEST_F(Helpers, ThreeItemsShowTheirPicturesAndCountsThenFadeAndGoTogether) {
    // The counts cover three cases: 0 hides the label, a negative count reads "+1", and 5 reads
    // "+5".
    animation.ShowProp({6, 12, 9}, {0, -24, 5});
    until(0.1);
    ASSERT_NE(display(), nullptr);
    EXPECT_EQ(animation.bgmaskObj, display());
    EXPECT_FLOAT_EQ(display()->scale.x, 0.8f);
    until(1.0);
    std::vector<std::string> pictures, labels;
    std::vector<bool> labelShown;
    for (const auto& child : display()->children()) {
        if (child->name() != "AwardImgObj")
            continue;
        pictures.push_back(child->picture);
        const Node* num = child->findChild("num");
        labels.push_back(num->text);
        labelShown.push_back(num->visible);
    }
    EXPECT_EQ(pictures,
              (std::vector<std::string>{"Img/ShowIcon/boosters_icon_6", "Img/ShowIcon/boosters_icon_12",
                                        "Img/ShowIcon/boosters_icon_9"}));
    EXPECT_EQ(labelShown, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(labels[1], "+1");
    EXPECT_EQ(labels[2], "+5");
    until(1.98);
    EXPECT_NE(display()->findChild("lightObj_"), nullptr) << "the third light, shown at 1.0 s";
    until(2.02);
    EXPECT_EQ(display()->findChild("lightObj_"), nullptr) << "each light goes after 1 s";

    // The first item's animation ends at 1.0 s: wait 0.5 n + 0.5, fade 0.5 s, gone at 0.5 n + 1.5.
    until(2.98);
    // With n = 3 the wait ends at 1.0 + 2.0 = 3.0 s, the fade at 3.5 s, and the display goes at
    // 4.0 s; the looks around these moments stand 0.02 s to one side.
    EXPECT_FLOAT_EQ(display()->alpha, 1);
    until(3.52);
    EXPECT_FLOAT_EQ(display()->alpha, 0);
    until(3.98);
    EXPECT_NE(display(), nullptr);
    until(4.02);
    EXPECT_EQ(display(), nullptr);
    EXPECT_EQ(animation.bgmaskObj, nullptr);
    until(9);
    EXPECT_TRUE(canvas.root().children().empty());
}

TEST_F(Helpers, ARewardDisplayGoesWithItsScreen) {
    auto screen = std::make_unique<UICanvas>();
    ui.SetCanvas(screen.get());
    animation.ShowProp({1, 2, 3, 4}, {1, 1, 1, 1});
    // By now the items due at 0.1 and 0.5 s have had their turn, while those due at 1.0 and 1.5 s
    // and the removal are still pending when the canvas is destroyed.
    until(0.6);
    screen.reset();
    until(6); // later items and the removal find nothing to touch
    EXPECT_EQ(animation.bgmaskObj, nullptr);
}

TEST_F(Helpers, APressLocksTapsForHalfASecondForHandlersThatCheckTheLock) {
    Node& node = canvas.createChild(canvas.root(), "Btn", {100, 100});
    Button& button = canvas.add<Button>(node);
    int accepted = 0;
    // The lock doesn't stop click() from calling the handler: the handler has to read bClick
    // itself, and ClickButton then closes the lock.
    button.onClick = [&] {
        if (!DataManager::bClick)
            return;
        animation.ClickButton(button);
        ++accepted;
    };
    button.click();
    EXPECT_EQ(sounds, (std::vector<std::string>{"button"}));
    EXPECT_FALSE(DataManager::bClick);
    until(0.2);
    button.click();
    // Refused presses don't prolong the lock. It counts from the accepted press at 0, so it is
    // open at 0.51 s despite the tries at 0.2 and 0.48 s.
    until(0.48);
    button.click();
    EXPECT_EQ(accepted, 1);
    until(0.51);
    EXPECT_TRUE(DataManager::bClick);
    button.click();
    EXPECT_EQ(accepted, 2);
    until(1.2);
    EXPECT_FLOAT_EQ(node.scale.x, 1);
    EXPECT_FLOAT_EQ(node.scale.y, 1);
}

TEST_F(Helpers, AToastSlidesInWaitsFadesAndGoes) {
    GameController controller(context);
    controller.ShowToast("Not enough gold");
    // Toasts stand on the controller's own message canvas, not on the fixture's.
    Node& root = controller.messageCanvas().root();
    ASSERT_EQ(root.children().size(), 1u);
    Node* sm = root.children().front()->find("SM");
    EXPECT_EQ(sm->findChild("SMText")->text, "    Not enough gold    ");
    until(1.0);
    EXPECT_FLOAT_EQ(sm->position.y, -450);
    until(2.0);
    EXPECT_FLOAT_EQ(sm->alpha, 1);
    // The toast is fully faded by 3 s, but its node stays in the tree until about 5 s.
    until(3.0);
    EXPECT_FLOAT_EQ(sm->alpha, 0);
    until(4.98);
    EXPECT_EQ(root.children().size(), 1u);
    until(5.02);
    EXPECT_TRUE(root.children().empty());
}

TEST_F(Helpers, ANoticeRemovesItselfTwoAndAHalfSecondsAfterItIsShown) {
    Node& notice = canvas.createChild(canvas.root(), "Notice");
    notice.visible = false;
    DelayDisablePopup::AddTo(canvas, notice, clock);
    // The notice is hidden for these 5 s and must survive them: its time runs from when it becomes
    // visible, not from AddTo.
    until(5);
    ASSERT_EQ(canvas.root().findChild("Notice"), &notice);
    notice.visible = true;
    until(5 + 2.48);
    EXPECT_NE(canvas.root().findChild("Notice"), nullptr);
    until(5 + 2.54);
    EXPECT_EQ(canvas.root().findChild("Notice"), nullptr);
}

} // namespace
} // namespace sl
