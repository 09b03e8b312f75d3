/*
 * Checks that a node's world placement, opacity and visibility follow from its ancestors, and that
 * a parent owns its children. Both tests build a small tree with createChild and compare the
 * results with values worked out by hand. Vectors are compared within 1e-5, because turning and
 * scaling leave rounding remainders.
 */
#include "platform/Node.h"

#include <gtest/gtest.h>

namespace sl {
namespace {

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5);
    EXPECT_NEAR(actual.y, expected.y, 1e-5);
    EXPECT_NEAR(actual.z, expected.z, 1e-5);
}

TEST(Node, WorldPlacementComposesDownTheTree) {
    Node root("board");
    root.position = {1, 2, 1};
    root.rotation = 90;
    root.scale = {2, 2};
    root.alpha = 0.5f;
    Node& cell = root.createChild("cell");
    cell.position = {1, 0, 0.5f};
    cell.alpha = 0.5f;
    Node& mark = cell.createChild("mark");
    mark.position = {0, 1, 0};

    expectNear(cell.worldPosition(), {1, 4, 1.5f}); // scaled to 2, turned to point up, then moved
    // In the board's space the mark sits at (1, 1): doubled to (2, 2), turned by 90 degrees to
    // (-2, 2), then moved by (1, 2) to (-1, 4).
    expectNear(mark.worldPosition(), {-1, 4, 1.5f});
    EXPECT_FLOAT_EQ(mark.worldAlpha(), 0.25f);
    expectNear(cell.worldToLocal(mark.worldPosition()), mark.position);

    EXPECT_TRUE(mark.shown());
    root.visible = false;
    EXPECT_FALSE(mark.shown());
    EXPECT_TRUE(mark.visible);
}

TEST(Node, ChildrenAreOwnedFoundByPathAndMovable) {
    Node canvas("canvas");
    canvas.space = NodeSpace::Canvas;
    Node& panel = canvas.createChild("Panel");
    Node& button = panel.createChild("Pay_Btn");
    button.createChild("tIgold").text = "50";
    Node& hud = canvas.createChild("HUD");
    hud.position = {300, -200, 0};

    ASSERT_NE(canvas.find("Panel/Pay_Btn/tIgold"), nullptr);
    EXPECT_EQ(canvas.find("Panel/Pay_Btn/tIgold")->text, "50");
    EXPECT_EQ(canvas.find("Panel/Nope"), nullptr);
    EXPECT_EQ(button.rootSpace(), NodeSpace::Canvas);

    button.position = {10, 20, 0};
    EXPECT_TRUE(button.moveUnder(hud, true));
    EXPECT_EQ(button.parent(), &hud);
    expectNear(button.worldPosition(), {10, 20, 0}); // stays where it was on screen
    // The world position minus the HUD's: 10 - 300 and 20 - (-200).
    expectNear(button.position, {-290, 220, 0});
    EXPECT_FALSE(hud.moveUnder(button, false)); // not into its own subtree
    EXPECT_FALSE(canvas.moveUnder(hud, false)); // a root has no parent to leave

    // This ends the button's life, so the reference must not be used after it.
    hud.destroyChild(button);
    EXPECT_TRUE(hud.children().empty());
    auto detached = canvas.detachChild(panel);
    ASSERT_NE(detached, nullptr);
    EXPECT_EQ(detached->parent(), nullptr);
    // The panel has already left the canvas, so a second detach finds no such child and yields
    // null.
    EXPECT_EQ(canvas.detachChild(*detached), nullptr);
}

} // namespace
} // namespace sl
