#include "SdlFixture.h"
#include "platform/Log.h"
#include "platform/Node.h"

namespace sl::test {
namespace {

constexpr Colour kRed{255, 0, 0, 255};
constexpr Colour kGreen{0, 255, 0, 255};
constexpr Colour kBlue{0, 0, 255, 255};
constexpr Colour kBlack{0, 0, 0, 255};
constexpr Colour kYellow{255, 255, 0, 255};

using RendererTest = SdlFixture;

void expectColour(Colour actual, Colour expected, int x, int y) {
    EXPECT_TRUE(near(actual, expected))
        << "at (" << x << ", " << y << "): " << describe(actual) << " expected " << describe(expected);
}

TEST_F(RendererTest, AWorldPictureIsDrawnWhereTheCameraPutsIt) {
    // Board pictures are 96 pixels to a 0.76-unit cell; at the default camera (80 pixels a unit) a
    // cell picture is 60.8 pixels wide.
    Node world("world");
    Node& piece = world.createChild("piece");
    piece.position = {1, 2, 0};
    piece.picture = "Test/red";
    Node& turned = world.createChild("turned");
    turned.position = {-1.5f, -2, 0};
    turned.picture = "Test/wide"; // 1.52 × 0.76 units, stood on end
    turned.rotation = 90;
    const Camera camera;

    renderer->beginFrame();
    renderer->draw(world, camera);
    renderer->endFrame();

    const Vec2 centre = camera.worldToScreen(piece.position);
    ASSERT_FLOAT_EQ(centre.x, 350);
    ASSERT_FLOAT_EQ(centre.y, 320);
    struct Spot {
        float dx, dy;
        Colour colour;
    };
    for (const Spot s : {Spot{0, 0, kRed}, Spot{-27, -27, kRed}, Spot{27, 27, kRed}, Spot{34, 0, kBlack},
                         Spot{0, -34, kBlack}}) {
        const int x = static_cast<int>(centre.x + s.dx), y = static_cast<int>(centre.y + s.dy);
        expectColour(pixel(x, y), s.colour, x, y);
    }
    const Vec2 upright = camera.worldToScreen(turned.position);
    for (const Spot s :
         {Spot{0, 55, kYellow}, Spot{0, -55, kYellow}, Spot{55, 0, kBlack}, Spot{-55, 0, kBlack}}) {
        const int x = static_cast<int>(upright.x + s.dx), y = static_cast<int>(upright.y + s.dy);
        expectColour(pixel(x, y), s.colour, x, y);
    }
    // A picture with clear borders still sits where its full square would.
    Node& corner = world.createChild("corner");
    corner.position = {-2, 3, 0};
    corner.picture = "Test/corner";
    renderer->beginFrame();
    renderer->draw(world, camera);
    renderer->endFrame();
    const Vec2 square =
        camera.worldToScreen(corner.position); // its top-left corner is 30.4 pixels up and left
    expectColour(pixel(static_cast<int>(square.x - 24), static_cast<int>(square.y - 24)), kRed, 0, 0);
    expectColour(pixel(static_cast<int>(square.x - 12), static_cast<int>(square.y - 12)), kBlack, 0, 0);
    expectColour(pixel(static_cast<int>(square.x - 24), static_cast<int>(square.y - 12)), kBlack, 0, 0);
    EXPECT_EQ(renderer->stats().pictures, 3);
    saveScreenshot("renderer_world_pictures");
}

TEST_F(RendererTest, SortingOrderThenChildOrderDecideWhatIsOnTopAndHiddenOrFadedNodesShowAccordingly) {
    Node canvas("canvas");
    canvas.space = NodeSpace::Canvas;
    // Same place: the higher order wins although it comes first; equal orders go by child order.
    Node& over = canvas.createChild("over");
    over.picture = "Test/red";
    over.sortingOrder = 2;
    Node& under = canvas.createChild("under");
    under.picture = "Test/blue";
    under.sortingOrder = 1;
    Node& first = canvas.createChild("first");
    first.position = {-150, 0, 0};
    first.picture = "Test/blue";
    Node& second = canvas.createChild("second");
    second.position = {-150, 0, 0};
    second.picture = "Test/green";
    // A child draws over its parent; a hidden parent hides its child.
    Node& hidden = canvas.createChild("hidden");
    hidden.position = {150, 0, 0};
    hidden.visible = false;
    hidden.createChild("child").picture = "Test/green";
    // Half alpha over black, and a group fading its child to a quarter.
    Node& faded = canvas.createChild("faded");
    faded.position = {0, 300, 0};
    faded.alpha = 0.5f;
    Node& inner = faded.createChild("inner");
    inner.picture = "Test/red";
    inner.alpha = 0.5f;

    renderer->beginFrame();
    renderer->draw(canvas);
    renderer->endFrame();

    expectColour(pixel(270, 480), kRed, 270, 480);
    expectColour(pixel(120, 480), kGreen, 120, 480);
    expectColour(pixel(420, 480), kBlack, 420, 480);
    expectColour(pixel(270, 180), {64, 0, 0, 255}, 270, 180);
    saveScreenshot("renderer_order_and_alpha");
}

TEST_F(RendererTest, CanvasPicturesFillTheirRectangleAndTheCanvasIsLetterboxedIntoAWideWindow) {
    Node canvas("canvas");
    canvas.space = NodeSpace::Canvas;
    Node& bar = canvas.createChild("bar");
    bar.position = {0, 200, 0}; // y up: 200 pixels above the centre
    bar.picture = "Test/green";
    renderer->setRectSize([&](const Node& node) { return &node == &bar ? Vec2{400, 40} : Vec2{}; });

    renderer->bars = {60, 60, 60, 255};
    window->resize(1080, 960);
    SDL_PumpEvents();
    renderer->beginFrame();
    renderer->draw(canvas);
    renderer->endFrame();

    ASSERT_FLOAT_EQ(renderer->letterbox().offset().x, 270);
    // The bar spans canvas x -200 … 200, y 180 … 220: screen x 70 … 470, y 260 … 300, then 270 to the right.
    expectColour(pixel(270 + 75, 265), kGreen, 345, 265);
    expectColour(pixel(270 + 465, 295), kGreen, 735, 295);
    expectColour(pixel(270 + 270, 310), kBlack, 540, 310);      // the screen's background
    expectColour(pixel(100, 280), {60, 60, 60, 255}, 100, 280); // the bar left of the screen
    saveScreenshot("renderer_letterboxed_canvas");
}

TEST_F(RendererTest, AMissingPictureIsDrawnAsNothingLoggedOnceAndCounted) {
    LogCapture log;
    Node world("world");
    Node& ghost = world.createChild("ghost");
    ghost.picture = "No/such/picture";
    for (int frame = 0; frame < 3; ++frame) {
        renderer->beginFrame();
        renderer->draw(world);
        renderer->endFrame();
    }
    expectColour(pixel(270, 480), kBlack, 270, 480);
    ASSERT_EQ(renderer->missingPictures().size(), 1u);
    EXPECT_EQ(*renderer->missingPictures().begin(), "No/such/picture");
    int mentions = 0;
    for (const std::string& line : log.lines())
        mentions += line.find("No/such/picture") != std::string::npos;
    EXPECT_EQ(mentions, 1);
    EXPECT_EQ(renderer->stats().pictures, 0);
}

TEST_F(RendererTest, TheDimmingMaskDarkensWhatIsBehindAndTheBlurSoftensOnlyWhatCameBeforeIt) {
    Node canvas("canvas");
    canvas.space = NodeSpace::Canvas;
    // A sharp edge down the middle: white on the left, black on the right.
    Node& left = canvas.createChild("left");
    left.position = {-135, 0, 0};
    left.picture = "Test/white";
    Node& screen = canvas.createChild("screen");
    Node& mask = screen.createChild("Mask");
    mask.picture = "UI/panel/mask";
    Node& sharp = screen.createChild("sharp");
    sharp.position = {0, 300, 0};
    sharp.picture = "Test/red";
    renderer->setRectSize([&](const Node& node) {
        if (&node == &left)
            return Vec2{270, 960};
        if (&node == &mask)
            return Vec2{540, 960};
        return Vec2{};
    });

    renderer->beginFrame();
    renderer->draw(canvas);
    renderer->endFrame();
    const Colour dimmed = pixel(100, 700);
    EXPECT_LT(dimmed.r, 200) << "the mask dims the white half: " << describe(dimmed);
    EXPECT_GT(dimmed.r, 0);
    const Colour edgeBefore = pixel(266, 700);
    EXPECT_EQ(edgeBefore.r, dimmed.r) << "without a blur the edge stays sharp";

    renderer->blurBehind(screen, 8);
    renderer->beginFrame();
    renderer->draw(canvas);
    renderer->endFrame();
    EXPECT_EQ(renderer->stats().blurs, 1);
    const Colour edgeAfter = pixel(266, 700);
    const Colour farLeft = pixel(60, 700);
    const Colour farRight = pixel(480, 700);
    EXPECT_LT(edgeAfter.r, farLeft.r) << "white spreads across the edge: " << describe(edgeAfter);
    EXPECT_GT(pixel(274, 700).r, farRight.r) << "and into the black";
    expectColour(pixel(270, 180), kRed, 270, 180); // what comes after the blur stays sharp
    expectColour(pixel(270 + 47, 180), kRed, 317, 180);
    saveScreenshot("renderer_mask_and_blur");

    renderer->blurBehind(screen, 0);
    renderer->beginFrame();
    renderer->draw(canvas);
    renderer->endFrame();
    EXPECT_EQ(renderer->stats().blurs, 0);
    EXPECT_EQ(pixel(266, 700).r, dimmed.r);
}

TEST_F(RendererTest, TextIsSetCentredOnItsNodeInItsColour) {
    Node canvas("canvas");
    canvas.space = NodeSpace::Canvas;
    Node& label = canvas.createChild("label");
    label.position = {0, 100, 0};
    label.text = "Sugarlane 糖果";
    label.textSize = 48;
    label.textColour = {255, 255, 0, 255};

    renderer->beginFrame();
    renderer->draw(canvas);
    renderer->endFrame();
    EXPECT_EQ(renderer->stats().texts, 1);
    // Yellow ink somewhere in the band of the text, none far above or below it.
    int inked = 0, stray = 0;
    for (int x = 0; x < 540; x += 2) {
        for (int y = 340; y < 420; y += 2)
            inked += pixel(x, y).r > 128 && pixel(x, y).g > 128;
        stray += pixel(x, 300).r > 0 || pixel(x, 460).r > 0;
    }
    EXPECT_GT(inked, 100);
    EXPECT_EQ(stray, 0);
    saveScreenshot("renderer_text");
}

TEST_F(RendererTest, AClipPlayingOnANodeChangesItsPoseWithItsProgress) {
    Node world("world");
    Node& piece = world.createChild("piece");
    piece.createChild("Picture").picture =
        "Test/red"; // the clip plays on the parent, the picture is its child
    piece.clip = "Candy/remove";

    piece.clipProgress = 0;
    renderer->beginFrame();
    renderer->draw(world);
    renderer->endFrame();
    expectColour(pixel(270 + 27, 480), kRed, 297, 480);

    piece.clipProgress = 0.5f; // shrunk to 60 % and half faded
    renderer->beginFrame();
    renderer->draw(world);
    renderer->endFrame();
    expectColour(pixel(270 + 27, 480), kBlack, 297, 480);
    expectColour(pixel(270, 480), {128, 0, 0, 255}, 270, 480);

    piece.clipProgress = 1; // gone
    renderer->beginFrame();
    renderer->draw(world);
    renderer->endFrame();
    expectColour(pixel(270, 480), kBlack, 270, 480);
}

// A blue ground tile at the centre under a layer of pieces holding one red piece half a unit right.
struct GroundAndPiece {
    Node world{"world"};
    Node& ground = world.createChild("ground");
    Node& tile = ground.createChild("tile");
    Node& pieces = world.createChild("pieces");
    Node& piece = pieces.createChild("piece");

    GroundAndPiece() {
        tile.picture = "Test/blue";
        piece.position = {0.5f, 0, 0};
        piece.picture = "Test/red";
    }
};

TEST_F(RendererTest, WhatLiesBelowTheKeptNodeIsPutBackOnlyWhileItIsUnchanged) {
    GroundAndPiece scene;
    auto& [world, ground, tile, pieces, piece] = scene;
    renderer->keepBelow(&pieces);
    auto frame = [&] {
        renderer->keepBelow(&pieces);
        renderer->beginFrame();
        renderer->draw(world);
        renderer->endFrame();
        return renderer->stats().keptReused;
    };

    EXPECT_FALSE(frame()); // nothing kept yet
    EXPECT_TRUE(frame());
    expectColour(pixel(270 - 20, 480), kBlue, 250, 480);
    expectColour(pixel(270 + 40, 480), kRed, 310, 480);

    piece.position.x = -0.5f; // only above the kept node: the ground is put back, the piece moves
    EXPECT_TRUE(frame());
    expectColour(pixel(270 + 20, 480), kBlue, 290, 480);
    expectColour(pixel(270 - 40, 480), kRed, 230, 480);

    tile.position.y = 1; // the ground itself changed: drawn again, and kept anew
    EXPECT_FALSE(frame());
    expectColour(pixel(270 + 20, 480), kBlack, 290, 480);
    expectColour(pixel(270 + 20, 400), kBlue, 290, 400);
    EXPECT_TRUE(frame());
    expectColour(pixel(270 + 20, 400), kBlue, 290, 400);

    tile.visible = false;
    EXPECT_FALSE(frame());
    expectColour(pixel(270 + 20, 400), kBlack, 290, 400);
}

TEST_F(RendererTest, AGroundChangingEveryFrameIsRightEveryFrameAndKeptOnceItStandsStill) {
    GroundAndPiece scene;
    auto& [world, ground, tile, pieces, piece] = scene;
    auto frame = [&] {
        renderer->keepBelow(&pieces);
        renderer->beginFrame();
        renderer->draw(world);
        renderer->endFrame();
        expectColour(pixel(270 - 20, 480), tile.visible ? kBlue : kBlack, 250, 480);
        expectColour(pixel(270 + 40, 480), kRed, 310, 480);
        return renderer->stats().keptReused;
    };

    for (int n = 0; n < 8; ++n) { // flickering: each frame shows its own ground, kept or drawn
        tile.visible = n % 2 == 0;
        frame();
    }
    EXPECT_FALSE(frame()) << "still for a frame: drawn and kept";
    EXPECT_TRUE(frame());
    tile.visible = true;
    EXPECT_FALSE(frame()); // one change after standing still is kept at once
    EXPECT_TRUE(frame());
}

TEST_F(RendererTest, WhileALowerLayerKeepsChangingTheLayersBelowItArePutBack) {
    // At the default camera a world unit is 80 pixels; a test picture is 0.76 units (61 pixels).
    Node world("world");
    Node& floor = world.createChild("floor").createChild("tile");
    floor.position = {-1, 0, 0};
    floor.picture = "Test/green";
    Node& tile = world.createChild("ground").createChild("tile");
    tile.picture = "Test/blue";
    Node& pieces = world.createChild("pieces");
    Node& piece = pieces.createChild("piece");
    piece.position = {1, 0, 0};
    piece.picture = "Test/red";
    int n = 0;
    auto frame = [&](Colour floorColour) {
        tile.position.y = 0.1f * static_cast<float>(n); // rising 8 pixels a frame
        renderer->keepBelow(&pieces);
        renderer->beginFrame();
        renderer->draw(world);
        renderer->endFrame();
        const int bottom = 510 - 8 * n++;
        expectColour(pixel(190, 480), floorColour, 190, 480);
        expectColour(pixel(270, bottom - 4), kBlue, 270, bottom - 4);
        expectColour(pixel(270, bottom + 4), kBlack, 270, bottom + 4); // blue the frame before
        expectColour(pixel(350, 480), kRed, 350, 480);
        return renderer->stats().keptLayerReused;
    };

    frame(kGreen);
    frame(kGreen);
    frame(kGreen); // the floor is kept as the ground keeps rising
    EXPECT_TRUE(frame(kGreen));
    EXPECT_TRUE(frame(kGreen));
    floor.picture = "Test/white";
    EXPECT_FALSE(frame({255, 255, 255, 255})) << "the floor changed: drawn again";
    frame({255, 255, 255, 255});
    EXPECT_TRUE(frame({255, 255, 255, 255}));
}

TEST_F(RendererTest, EveryFrameStartsFromTheBackgroundWhateverItDrawsFirst) {
    // Frames are drawn straight on the window, so a background left unfilled would show the last one.
    Node canvas("canvas");
    canvas.space = NodeSpace::Canvas;
    Node& cover = canvas.createChild("cover");
    cover.picture = "Test/red";
    renderer->setRectSize([&](const Node& node) { return &node == &cover ? Vec2{540, 960} : Vec2{}; });
    auto frame = [&](const Node* hidden) {
        renderer->hideAbove(hidden, 400);
        renderer->beginFrame();
        renderer->draw(canvas);
        renderer->endFrame();
    };

    frame(nullptr);
    expectColour(pixel(270, 100), kRed, 270, 100);
    expectColour(pixel(539, 959), kRed, 539, 959);
    frame(&cover); // covering the screen but cut at the line
    expectColour(pixel(270, 390), kBlack, 270, 390);
    expectColour(pixel(270, 410), kRed, 270, 410);
    frame(nullptr);
    cover.alpha = 0.5f; // faded, it lets the background through
    frame(nullptr);
    expectColour(pixel(270, 700), {128, 0, 0, 255}, 270, 700);
    cover.visible = false;
    frame(nullptr);
    expectColour(pixel(270, 100), kBlack, 270, 100);
}

TEST_F(RendererTest, ANodeHiddenAboveALineShowsNothingOfItsSubtreeAboveItAndLeavesTheRestAlone) {
    // At the default camera world y 1 is 400 pixels from the top and y 2 is 320.
    Node world("world");
    Node& pieces = world.createChild("pieces");
    Node& entering = pieces.createChild("entering");
    entering.position = {0, 2, 0};
    entering.picture = "Test/red";
    Node& crossing = pieces.createChild("crossing");
    crossing.position = {-2, 1, 0};
    crossing.picture = "Test/red";
    Node& effect = world.createChild("effect"); // drawn after the hidden part, above the line
    effect.position = {2, 2, 0};
    effect.picture = "Test/blue";
    const Camera camera;
    auto frame = [&](const Node* hidden) {
        renderer->keepBelow(&pieces);
        renderer->hideAbove(hidden, 400);
        renderer->beginFrame();
        renderer->draw(world, camera);
        renderer->endFrame();
    };

    frame(&pieces);
    expectColour(pixel(270, 320), kBlack, 270, 320);
    expectColour(pixel(110, 390), kBlack, 110, 390);
    expectColour(pixel(110, 410), kRed, 110, 410);
    expectColour(pixel(430, 320), kBlue, 430, 320);
    saveScreenshot("renderer_hidden_above");

    frame(nullptr);
    expectColour(pixel(270, 320), kRed, 270, 320);
    expectColour(pixel(110, 390), kRed, 110, 390);
}

TEST_F(RendererTest, CellsSideBySideLeaveNoSeamAtAnyScale) {
    // A row of nine cells as a board draws them, at many cell widths and places on the screen: their
    // edges meet on quarter and eighth pixels, half pixels included, and no background may show
    // between them.
    Node world("world");
    Node& board = world.createChild("board");
    for (int col = 0; col < 9; ++col) {
        Node& cell = board.createChild();
        cell.position = {0.76f * static_cast<float>(col), 0, 0};
        cell.picture = "Test/white";
    }
    const Camera camera;
    const float pixelsPerUnit = camera.pixelsPerUnit();
    for (float cellPixels = 50; cellPixels <= 58; cellPixels += 0.25f) {
        const float scale = cellPixels / (0.76f * pixelsPerUnit);
        for (int eighth = 0; eighth < 8; ++eighth) {
            board.scale = {scale, scale};
            board.position = {-4 * 0.76f * scale + static_cast<float>(eighth) / 8 / pixelsPerUnit, 0, 0};
            renderer->beginFrame();
            renderer->draw(world, camera);
            const Vec2 first = camera.worldToScreen(board.worldMatrix().apply({0, 0, 0}));
            const Vec2 last = camera.worldToScreen(board.worldMatrix().apply({8 * 0.76f, 0, 0}));
            const int x0 = static_cast<int>(first.x), width = static_cast<int>(last.x) - x0;
            std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 4);
            const SDL_Rect line{x0, static_cast<int>(first.y), width, 1};
            SDL_RenderReadPixels(window->renderer(), &line, SDL_PIXELFORMAT_RGBA32, row.data(), width * 4);
            renderer->endFrame();
            for (int x = 0; x < width; ++x)
                ASSERT_GT(row[static_cast<std::size_t>(x) * 4], 200)
                    << "a seam at x " << x0 + x << " with cells " << cellPixels << " pixels wide";
        }
    }
}

} // namespace
} // namespace sl::test
