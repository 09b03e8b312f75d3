/*
 * Builds a board's node tree and the parts that run it, connects the game logic to the clock, and
 * takes all of it down in a fixed order. The parts get a reference to the scene and reach each
 * other through it, so the order in which they are created and destroyed matters. Starting a level
 * is passed on to GameLogic. The scene itself answers whether the pieces and tops are at rest, and
 * checkLevel tests a loaded level against the data tables, throwing a DataError at the first
 * problem.
 */
#include "board/BoardScene.h"

#include "board/BoardSounds.h"
#include "board/CalcScore.h"
#include "board/CandySpawner.h"
#include "board/DropController.h"
#include "board/EffectSpawner.h"
#include "board/GameLogic.h"
#include "board/GribSpawner.h"
#include "board/RemoveControlle.h"
#include "board/SkillController.h"
#include "board/TopSpawner.h"
#include "data/CellText.h"
#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "data/PathTrace.h"
#include "platform/GameClock.h"
#include "platform/Log.h"
#include "platform/Node.h"

namespace sl {

namespace {

// Draw order of the board's layers.
enum Layer { kCells, kIces, kBarriers, kBelts, kCandies, kTops, kCorners, kEffects };

// The enumerator's value becomes the sorting order, so moving a name within Layer changes how the
// board is drawn.
Node& layer(Node& root, const char* name, Layer order) {
    Node& node = root.createChild(name);
    node.sortingOrder = order;
    return node;
}

} // namespace

// The board size and the kinds are set up before the body runs, so every part created below can
// already ask the scene for them.
BoardScene::BoardScene(Services services, Node& parent)
    : services_(services), size_(services.level.GribVisibleSize), parent_(parent), kinds_(services.data),
      passLevel_(*this) {
    // The only node added to the parent; everything else of the board hangs below it, which lets
    // the destructor remove the whole tree with one call.
    screenPlay_ = &parent_.createChild("Screen_play");
    root_ = &screenPlay_->createChild("Board");
    Node& cells = layer(*root_, "Cells", kCells);
    Node& ices = layer(*root_, "Ices", kIces);
    Node& barriers = layer(*root_, "Barriers", kBarriers);
    Node& belts = layer(*root_, "Belts", kBelts);
    Node& candies = layer(*root_, "Candies", kCandies);
    Node& tops = layer(*root_, "Tops", kTops);
    Node& corners = layer(*root_, "Corners", kCorners);
    Node& effects = layer(*root_, "Effects", kEffects);
    // Each part receives the scene while the parts after it are still null, so a part's
    // constructor may use only those created above it.
    grib_ = std::make_unique<GribSpawner>(*this, GribSpawner::Layers{cells, belts, barriers, ices, corners});
    tops_ = std::make_unique<TopSpawner>(*this, tops);
    candies_ = std::make_unique<CandySpawner>(*this, candies);
    score_ = std::make_unique<CalcScore>(services_.level, services_.sounds);
    effects_ = std::make_unique<EffectSpawner>(*this, effects);
    skills_ = std::make_unique<SkillController>(*this);
    remove_ = std::make_unique<RemoveControlle>(*this);
    drop_ = std::make_unique<DropController>(*this);
    logic_ = std::make_unique<GameLogic>(*this);
    // Added last because both callbacks capture this and use logic_. The clock calls the first to
    // update the logic and the second to learn the next frame on which the logic has work.
    hook_ = services_.clock.addHook([this](double) { logic_->Update(); },
                                    [this](const DueFrames& due) { return logic_->NextBusyFrame(due); });
}

BoardScene::~BoardScene() {
    // Goes first: a clock step after logic_ is reset would otherwise call Update through a null
    // pointer.
    services_.clock.removeHook(hook_);
    // Sequences and pieces go before the grids and layers they touch.
    logic_.reset();
    drop_.reset();
    skills_.reset();
    remove_.reset();
    effects_.reset();
    candies_.reset();
    tops_.reset();
    grib_.reset();
    score_.reset();
    // The spawners were given references to layer nodes below this one, so the nodes go only after
    // all the parts are gone.
    parent_.destroyChild(*screenPlay_);
}

// The loader owns its copies of the text and the name, so it does not depend on the caller's
// strings. It passes them on unchanged and could be run again, but it holds the level by
// reference, so the level must outlive it.
void BoardScene::StartFromText(std::string text, std::string fileName) {
    LevelManager& level = services_.level;
    logic_->Start(std::function<void()>([&level, text = std::move(text), fileName = std::move(fileName)] {
        level.LoadLevelText(text, fileName);
    }));
}

void BoardScene::Start(bool loadLevel) {
    logic_->Start(loadLevel);
}

TweenRunner& BoardScene::tweens() const {
    return services_.clock.tweens();
}
SequenceRunner& BoardScene::sequenceRunner() const {
    return services_.clock.sequences();
}
ClipRunner& BoardScene::clipRunner() const {
    return services_.clock.clips();
}
const FrameTime& BoardScene::frameTime() const {
    return services_.clock.frameTime();
}

// Built anew on each call, so a change of the logic's scale shows in the next camera asked for; a
// stored copy would go stale.
Camera BoardScene::camera() const {
    Camera camera;
    camera.screenSize = {services_.screenWidth, services_.screenHeight};
    camera.halfHeight = logic_->scale.cameraHalfHeight;
    camera.centre = {kCentreLineX, 0};
    return camera;
}

// The error is logged and stored before the callback runs, so a handler that asks the scene for
// the error already finds it.
void BoardScene::reportBuildError(const DataError& error) {
    Log::get().error("{}", error.what());
    buildError_ = error;
    onBuildError(error);
}

// Used as the file name in error reports: a level without a name and with index 12 reads "level
// 12".
std::string BoardScene::levelFile() const {
    const LevelManager& level = services_.level;
    return "level " + (level.LevelName.empty() ? std::to_string(level.iLevelIndex) : level.LevelName);
}

// Passes false for the second flag, so pieces for which IsFouronShaking holds do not block a
// skill.
bool BoardScene::isCanUseSkill(bool isCheckShake) const {
    return atRest(isCheckShake, false);
}

// Starts from true and lets any busy piece or top turn it false, so an empty board counts as at
// rest. The two flags decide whether the two milder kinds of shaking count as busy.
bool BoardScene::atRest(bool isCheckShake, bool checkFourShake) const {
    bool rest = true;
    candies_->CandyObjArray.forEach([&](const CandyObj& piece) {
        const Candy& candy = piece.candy;
        // Being removed, moving and waiting for either all count as busy. A state not listed,
        // REMOVEEND among them, does not by itself keep the board from rest.
        switch (candy.State) {
        case CandyState::REMOVE:
        case CandyState::REMOVING:
        case CandyState::MOVE:
        case CandyState::MOVING:
        case CandyState::WAIT:
        case CandyState::WAITREMOVE:
            rest = false;
            break;
        default:
            break;
        }
        // Tested whatever the state is, because a piece in a resting state can still be shaking or
        // closed to touch. High shaking always counts; isShake and the four-on shaking count only
        // when the caller asks.
        if (piece.IsHighShaking() || candy.isRemoveMove || !candy.isCanTouchMove ||
            (isCheckShake && candy.isShake) || (checkFourShake && piece.IsFouronShaking()))
            rest = false;
    });
    tops_->TopObjArray.forEach([&](const TopObj& top) {
        if (top.isJump || top.isDrop)
            rest = false;
    });
    return rest;
}

// The checks build on each other: the size first, then the layers against it, then the keys, and
// the conveyor paths last.
void BoardScene::checkLevel() const {
    const LevelManager& level = services_.level;
    const std::string file = levelFile();
    const int w = width(), h = height();
    if (w <= 0 || h <= 0)
        throw DataError(file, "board.visibleSize", "the board needs at least one row and one column");
    // The loops below index all six layers with the same row and column, so a layer of another
    // size has to be refused before them.
    for (const Grid<std::string>* layerGrid :
         {&level.sub, &level.obj, &level.top, &level.ice, &level.transfer, &level.barrier})
        if (layerGrid->rows() != h || layerGrid->columns() != w)
            throw DataError(file, "board", "a layer does not match visibleSize");
    if (level.gemSpawnChance.empty())
        throw DataError(file, "gemSpawnChance",
                        "names no piece key; new pieces have nothing to be drawn from");
    for (const auto& entry : level.gemSpawnChance)
        if (!kinds_.findObj(entry.key))
            throw DataError(file, "gemSpawnChance." + entry.key, "no such piece in Data/GameObj");

    auto place = [](const char* layerName, int row, int col) {
        return std::string(layerName) + " layer, board row " + std::to_string(row) + ", column " +
               std::to_string(col);
    };
    // Runs a lookup and, if it throws, replaces the error with one that names the level and the
    // cell. The table's own message is kept as the detail, so the reader sees both where the key
    // stands and which table lacks it.
    auto known = [&](auto lookup, const char* layerName, int row, int col, std::string_view key) {
        try {
            lookup(key);
        } catch (const DataError& error) {
            throw DataError(file, place(layerName, row, col), error.what());
        }
    };
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            // This layer has no placeholder: every position must name a row of the sub table.
            known([&](std::string_view k) { kinds_.sub(k); }, "sub", row, col,
                  CellText::field(level.sub.at(row, col), 0));
            const std::string& obj = level.obj.at(row, col);
            // Both the first and the fourth field may name a piece. "@", "G" and an empty field
            // are passed over; anything else must be a known key.
            for (std::size_t field : {std::size_t{0}, std::size_t{3}})
                if (const std::string_view key = CellText::field(obj, field);
                    key != "@" && key != "G" && !key.empty())
                    known([&](std::string_view k) { kinds_.obj(k); }, "obj", row, col, key);
            // Only "@" is excused here. An empty key would be refused, since readRows stores no
            // row without a key.
            if (const std::string_view key = CellText::field(level.top.at(row, col), 0); key != "@")
                known([&](std::string_view k) { kinds_.top(k); }, "top", row, col, key);
            if (const std::string_view key = CellText::field(level.barrier.at(row, col), 0); key != "N")
                known([&](std::string_view k) { kinds_.barrier(k); }, "barrier", row, col, key);
            // The key is looked up only where the second field is "0"; cells of this layer with
            // another value there are not checked.
            if (const std::string& ice = level.ice.at(row, col);
                CellText::field(ice, 0) != "X" && CellText::field(ice, 1) == "0")
                known([&](std::string_view k) { kinds_.ice(k); }, "ice", row, col, CellText::field(ice, 0));
            if (const std::string_view key = CellText::field(level.transfer.at(row, col), 0); key != "N")
                known([&](std::string_view k) { kinds_.transfer(k); }, "transfer", row, col, key);
        }
    }

    // Every conveyor and pipe that starts somewhere must reach its end cell.
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            const std::string& text = level.transfer.at(row, col);
            // A second field of "1" marks a start. Other transfer cells are not traced on their
            // own, only when a path from a start runs through them.
            if (CellText::field(text, 0) == "N" || CellText::field(text, 1) != "1")
                continue;
            // Every transfer key other than "N" has been looked up by now, so an unknown key is
            // reported as such and not as a broken path.
            const PathTrace trace = PathTrace::Follow(services_.data, level.transfer, row, col);
            // The last cell the trace reached is where the path failed, so the errors below point
            // there and not at the start.
            const auto [r, c] = trace.cells.back();
            switch (trace.end) {
            case PathTrace::End::Closed:
                break;
            case PathTrace::End::LeftPath:
                // The start is named as well, because the cell where the path breaks off may lie
                // far from it.
                throw DataError(file, place("transfer", r, c),
                                std::string(trace.pipe ? "the pipe" : "the conveyor") +
                                    " starting at board row " + std::to_string(row) + ", column " +
                                    std::to_string(col) + " leaves its path before its end cell");
            case PathTrace::End::LeadsNowhere:
                throw DataError(file, place("transfer", r, c),
                                "\"" + std::string(CellText::field(level.transfer.at(r, c), 0)) +
                                    "\" leads nowhere on this path");
            case PathTrace::End::LeftBoard:
                throw DataError(file, place("transfer", r, c), "the path leaves the board");
            }
        }
    }
}

} // namespace sl
