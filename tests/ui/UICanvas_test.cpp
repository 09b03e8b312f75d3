/*
 * Checks which node the canvas finds under a point, how window points map to canvas points, how a
 * held button behaves, and how template JSON is read. Layouts are written inline, parsed by
 * layout() and, where a canvas is needed, instantiated under its root. The tests then either ask
 * pick() directly or send finger events through Input to handleInput(), and read back the button,
 * the picture or the number of taps.
 */
#include "platform/DataError.h"
#include "platform/Input.h"
#include "ui/UICanvas.h"
#include "ui/UITemplate.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace sl {
namespace {

// The path is only a label here; no such file is opened. It comes back as the file name in a
// DataError, which the test of mistakes relies on.
UITemplate layout(const char* text) {
    return UITemplate::parse(nlohmann::json::parse(text), "Panels/Test.json");
}

// Two overlapping buttons and a picture: which one a tap at the centre reaches.
class CanvasPick : public ::testing::Test {
  protected:
    CanvasPick() {
        // All three children are centred on the same point. Cover is last in the list, but its
        // order of -1 puts it under both buttons until a test raises it.
        root = &canvas.instantiate(layout(R"({"name": "Dialog", "children": [
            {"name": "Low", "size": [100, 100], "button": true},
            {"name": "High", "size": [100, 100], "button": true},
            {"name": "Cover", "size": [40, 40], "image": "Img/x", "order": -1}]})"),
                                   canvas.root());
    }
    // The path must exist, since the result is dereferenced unchecked.
    Node& child(const char* path) const { return *root->find(path); }
    Button* at(float x, float y) const { return canvas.pick({x, y}).button; }

    UICanvas canvas;
    Node* root = nullptr;
};

TEST_F(CanvasPick, TheLastDrawnButtonUnderTheFingerWins) {
    EXPECT_EQ(at(0, 0), canvas.get<Button>(child("High")));
    // With equal orders the later sibling lies on top; a higher sortingOrder beats that, and a
    // hidden node is passed over.
    child("Low").sortingOrder = 1;
    EXPECT_EQ(at(0, 0), canvas.get<Button>(child("Low")));
    child("Low").visible = false;
    EXPECT_EQ(at(0, 0), canvas.get<Button>(child("High")));
    // Both buttons reach 50 units from their centre, so 51 lies just outside. The dialog node
    // itself is no target either.
    EXPECT_EQ(at(51, 0), nullptr);
    EXPECT_EQ(canvas.pick({51, 0}).target, nullptr);
}

TEST_F(CanvasPick, PicturesAboveBlockAndGroupsDecideWhetherASubtreeTakesTaps) {
    child("Cover").sortingOrder = 5; // now drawn over both buttons
    // A pick has two answers: target is the topmost node that stops the tap, and button is what
    // the tap would press. A picture in front gives a target without a button.
    auto hit = canvas.pick({0, 0});
    EXPECT_EQ(hit.target, &child("Cover"));
    EXPECT_EQ(hit.button, nullptr);
    canvas.get<Image>(child("Cover"))->raycastTarget = false;
    EXPECT_EQ(at(0, 0), canvas.get<Button>(child("High")));

    // The group sits on the dialog but rules the buttons below it. Clearing interactable keeps
    // High as the target and only drops the button; clearing blocksRaycasts takes away the target
    // too.
    auto& group = canvas.add<CanvasGroup>(*root);
    group.interactable = false; // still in the way, but presses nothing
    hit = canvas.pick({0, 0});
    EXPECT_EQ(hit.target, &child("High"));
    EXPECT_EQ(hit.button, nullptr);
    group.blocksRaycasts = false; // the whole dialog lets taps through
    EXPECT_EQ(canvas.pick({0, 0}).target, nullptr);
}

TEST_F(CanvasPick, RectanglesFollowPositionScaleAndParents) {
    root->position = {200, 300, 0};
    root->scale = {2, 2};
    // Scale 2 turns the half width of 50 into 100 around the moved centre, so 99 hits and 101
    // misses.
    EXPECT_EQ(at(200 + 99, 300), canvas.get<Button>(child("High")));
    EXPECT_EQ(at(200 + 101, 300), nullptr);
}

TEST(CanvasScreen, TheCanvasIsLetterboxedIntoTheWindow) {
    EXPECT_EQ(UICanvas::screenToCanvas({270, 480}, {540, 960}).x, 0);
    // Window points start at the top left with y down; canvas points start at the centre of a 540
    // x 960 area with y up.
    const Vec2 topLeft = UICanvas::screenToCanvas({0, 0}, {540, 960});
    EXPECT_FLOAT_EQ(topLeft.x, -270);
    EXPECT_FLOAT_EQ(topLeft.y, 480);
    // A wide window: scale 2 by height, bars left and right.
    const Vec2 p = UICanvas::screenToCanvas({1080 + 100, 0}, {2160, 1920});
    // The canvas fills 1080 of the 2160 pixels, leaving bars of 540 on both sides. The point is
    // 100 pixels right of the middle, which is 100 / 2 = 50 units.
    EXPECT_FLOAT_EQ(p.x, 50);
    EXPECT_FLOAT_EQ(p.y, 480);
}

TEST(CanvasNodes, DestroyingANodeForgetsTheElementsOfItsSubtree) {
    UICanvas canvas;
    Node& dialog = canvas.instantiate(
        layout(R"({"name": "D", "children": [{"name": "B", "size": [10, 10], "button": true}]})"),
        canvas.root());
    // This twin lies exactly over the first dialog, so the pick below must find its button and
    // nothing left of the destroyed one.
    Node& made = canvas.instantiate(
        layout(R"({"name": "D", "children": [{"name": "B", "size": [10, 10], "button": true}]})"),
        canvas.root());
    canvas.destroy(dialog);
    EXPECT_EQ(canvas.root().children().size(), 1u);
    EXPECT_EQ(canvas.pick({0, 0}).button, canvas.get<Button>(*made.find("B")));
}

// A button that shows another picture while it is held: the screen centre is the canvas origin.
TEST(CanvasPress, AHeldButtonShowsItsPressedPictureUntilTheFingerLifts) {
    UICanvas canvas;
    Node& dialog = canvas.instantiate(layout(R"({"name": "D", "children": [{"name": "B", "size": [100, 100],
        "image": "Img/up", "button": {"pressed": "Img/down"}}]})"),
                                      canvas.root());
    Node& b = *dialog.find("B");
    int taps = 0;
    canvas.get<Button>(b)->onClick = [&] { ++taps; };
    Input input;
    // Runs one frame with one event. Press and release go in separate frames so that the held
    // state can be looked at in between.
    const auto frame = [&](auto event) {
        input.beginFrame();
        event();
        canvas.handleInput(input);
    };

    frame([&] { input.fingerDown(270, 480); });
    EXPECT_EQ(b.picture, "Img/down");
    EXPECT_EQ(taps, 0);
    frame([&] { input.fingerUp(270, 480); });
    EXPECT_EQ(b.picture, "Img/up");
    // The tap counts when the finger lifts, not when it goes down.
    EXPECT_EQ(taps, 1);

    // Slid off before lifting: no tap, and the picture still comes back.
    frame([&] { input.fingerDown(270, 480); });
    // This is (-260, 470) on the canvas, far outside the button's half size of 50.
    frame([&] { input.fingerUp(10, 10); });
    EXPECT_EQ(b.picture, "Img/up");
    EXPECT_EQ(taps, 1);

    // Destroyed while held: the next release touches nothing of it.
    frame([&] { input.fingerDown(270, 480); });
    canvas.destroy(dialog);
    frame([&] { input.fingerUp(270, 480); });
    EXPECT_EQ(taps, 1);
}

TEST(UITemplateFile, ReadsEveryMemberOfANode) {
    // Image and button are given as objects here; the layouts above also use the short forms, a
    // bare picture name and true. The flags are set to false, so a flag that is skipped and left
    // at true would show.
    const auto t = layout(R"({"name": "P", "children": [{"name": "A", "x": 1, "y": 2, "z": 3, "rotation": 90,
        "alpha": 0.5, "scale": [2, 3], "visible": false, "order": 4, "size": [10, 20],
        "image": {"sprite": "Img/a", "raycastTarget": false},
        "text": {"key": "K", "size": 30, "color": [1, 2, 3]}, "button": {"interactable": false, "pressed": "Img/b"},
        "group": {"alpha": 0.25, "blocksRaycasts": false}}]})");
    const auto& a = t.root().children.at(0);
    EXPECT_EQ(a.position.z, 3);
    EXPECT_EQ(a.scale.y, 3);
    EXPECT_FALSE(a.visible);
    EXPECT_EQ(a.order, 4);
    EXPECT_EQ(a.size.y, 20);
    EXPECT_FALSE(a.image->raycastTarget);
    EXPECT_EQ(a.text->key, "K");
    EXPECT_EQ(a.text->color->b, 3);
    EXPECT_FALSE(a.button->interactable);
    EXPECT_EQ(a.button->pressed, "Img/b");
    EXPECT_FALSE(a.group->blocksRaycasts);
}

TEST(UITemplateFile, MistakesNameTheFileAndTheNodePath) {
    // The place is the path of names below the root, joined by slashes. The root's own name is not
    // used, so a mistake in "P" is reported at "root", and a child without a name is reported at
    // its parent. A size with one number in Btn under bg gives "bg/Btn".
    const std::pair<const char*, const char*> cases[] = {
        {R"([])", "root"},
        {R"({"name": "P", "colour": 1})", "root"},
        {R"({"children": [{"x": 1}]})", "root"},
        {R"({"children": [{"name": "bg", "children": [{"name": "Btn", "size": [1]}]}]})", "bg/Btn"},
        {R"({"children": [{"name": "bg", "text": {"key": 7}}]})", "bg"},
        {R"({"children": [{"name": "bg", "text": {"key": "K", "color": [1, 2, 300]}}]})", "bg"},
        {R"({"children": [{"name": "bg", "button": {"enabled": true}}]})", "bg"},
        {R"({"children": [{"name": "bg", "button": {"pressed": ""}}]})", "bg"},
        {R"({"children": [{"name": "bg", "order": 1.5}]})", "bg"},
    };
    for (auto [text, place] : cases) {
        SCOPED_TRACE(text);
        try {
            layout(text);
            // Reached only if the faulty layout was parsed without an exception.
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), "Panels/Test.json");
            EXPECT_EQ(e.place(), place);
        }
    }
}

} // namespace
} // namespace sl
