#include "platform/Camera.h"
#include "platform/Letterbox.h"
#include "platform/Node.h"

#include <cmath>
#include <gtest/gtest.h>

namespace sl {
namespace {

void expectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

TEST(Letterbox, FitsTheReferenceScreenIntoWindowsOfAnyShape) {
    struct Case {
        Vec2 window;
        float scale;
        Vec2 offset;
        Vec2 windowPoint; // a point in the window
        Vec2 screenPoint; // where it lands on the 540 × 960 screen
        bool onScreen;
    };
    const Case cases[] = {
        {{540, 960}, 1, {0, 0}, {270, 480}, {270, 480}, true},
        {{1080, 1920}, 2, {0, 0}, {1080, 1920}, {540, 960}, true},  // high-DPI: twice the pixels
        {{1080, 960}, 1, {270, 0}, {300, 10}, {30, 10}, true},      // bars left and right
        {{1080, 960}, 1, {270, 0}, {100, 10}, {-170, 10}, false},   // on the left bar
        {{540, 1200}, 1, {0, 120}, {270, 1100}, {270, 980}, false}, // below the screen
        {{270, 960}, 0.5f, {0, 240}, {135, 480}, {270, 480}, true}, // narrow window: bars top and bottom
    };
    for (const Case& c : cases) {
        const Letterbox box(Camera::kReferenceSize, c.window);
        EXPECT_FLOAT_EQ(box.scale(), c.scale) << c.window.x << "x" << c.window.y;
        expectNear(box.offset(), c.offset, "offset");
        expectNear(box.toContent(c.windowPoint), c.screenPoint, "to screen");
        expectNear(box.toArea(c.screenPoint), c.windowPoint, "back to the window");
        EXPECT_EQ(box.contains(c.windowPoint), c.onScreen) << c.windowPoint.x << "," << c.windowPoint.y;
    }
}

TEST(Letterbox, AnEmptyWindowMapsEverythingToTheOriginWithoutDividingByZero) {
    const Letterbox box(Camera::kReferenceSize, {0, 0});
    EXPECT_EQ(box.scale(), 0);
    const Vec2 at = box.toContent({10, 10});
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.y, 0);
    EXPECT_FALSE(box.contains({0, 0}));
}

TEST(Camera, DefaultViewShowsTwelveUnitsTopToBottomAroundTheOrigin) {
    const Camera camera;
    EXPECT_FLOAT_EQ(camera.pixelsPerUnit(), 80);
    expectNear(camera.worldToScreen({0, 0, 0}), {270, 480}, "origin at the centre");
    expectNear(camera.worldToScreen({1, 1, 0}), {350, 400}, "y up in the world, down on the screen");
    expectNear(camera.worldToScreen({0, 6, 0}), {270, 0}, "half-height at the top edge");
    const Vec3 back = camera.screenToWorld({350, 400});
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 1, 1e-5);
    EXPECT_EQ(back.z, 0);
}

TEST(Camera, PicksTheCellUnderAFingerOnTheGameScreensBoard) {
    // The game screen's camera on a 540 × 960 screen: 7.2 units across, looking at the centre line of
    // a nine-column board whose root sits at (0, -4.92), its play area dropped by 0.5.
    Camera camera;
    camera.halfHeight = 6.4f;
    camera.centre = {4 * 0.76f, 0};
    Node playArea("Screen_play");
    playArea.position = {0, -0.5f, 0};
    Node& board = playArea.createChild("Board");
    board.position = {0, -9 * 0.38f - 1.5f, 0};

    EXPECT_FLOAT_EQ(camera.pixelsPerUnit(), 75);
    struct Case {
        int row, col;
    };
    for (const Case c : {Case{0, 0}, Case{8, 8}, Case{4, 4}, Case{2, 7}}) {
        Node& cell = board.createChild();
        cell.position = {c.col * 0.76f, c.row * 0.76f, 0};
        const Vec2 pixel = camera.worldToScreen(cell.worldPosition());
        EXPECT_GT(pixel.x, 0);
        EXPECT_LT(pixel.x, 540);
        // A finger a little off the centre still finds the same cell.
        const Vec3 local = board.worldToLocal(camera.screenToWorld({pixel.x + 20, pixel.y - 20}));
        EXPECT_EQ(std::lround(local.x / 0.76f), c.col);
        EXPECT_EQ(std::lround(local.y / 0.76f), c.row);
    }
    // The bottom-left cell of the full board: 3.04 units left of the centre, 5.42 below it.
    expectNear(camera.worldToScreen(board.worldPosition()), {270 - 3.04f * 75, 480 + 5.42f * 75},
               "cell (0, 0)");
}

TEST(Camera, CanvasHasItsOriginAtTheCentreWithYUpAndLetterboxesIntoOtherScreens) {
    const Camera camera;
    expectNear(camera.canvasToScreen({0, 0}), {270, 480}, "centre");
    expectNear(camera.canvasToScreen({-270, 480}), {0, 0}, "top-left corner");
    expectNear(camera.screenToCanvas({540, 960}), {270, -480}, "bottom-right corner");
    EXPECT_FLOAT_EQ(camera.canvasScale(), 1);

    Camera wide;
    wide.screenSize = {1080, 960};
    expectNear(wide.canvasToScreen({0, 0}), {540, 480}, "wide screen centre");
    expectNear(wide.screenToCanvas({270, 0}), {-270, 480}, "wide screen, canvas corner after the bar");

    // World and canvas meet through the screen.
    const Vec2 canvas = camera.worldToCanvas({1, 1, 0});
    expectNear(canvas, {80, 80}, "one unit is 80 canvas pixels at the default camera");
    const Vec3 world = camera.canvasToWorld(canvas);
    EXPECT_NEAR(world.x, 1, 1e-5);
    EXPECT_NEAR(world.y, 1, 1e-5);
}

TEST(Camera, AnEmptyCameraLooksAtItsCentre) {
    Camera camera;
    camera.halfHeight = 0;
    camera.centre = {2, 3};
    EXPECT_EQ(camera.pixelsPerUnit(), 0);
    const Vec3 at = camera.screenToWorld({10, 10});
    EXPECT_EQ(at.x, 2);
    EXPECT_EQ(at.y, 3);
}

} // namespace
} // namespace sl
