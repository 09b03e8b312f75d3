/*
 * Builds boards from text grids or a shipped level, hands them to a test and moves their time on.
 * The grid setters only write cell texts into the level data, and pieces() comes first because it
 * sizes the level the other layers are checked against. A build call then creates the board from
 * those texts, and start(), swap() and the frame calls act on that board. The clock, random
 * sources and sound recorder belong to the fixture, so a second build carries on from their state.
 */
#include "BoardFixture.h"

#include "board/CellObj.h"
#include "board/GameLogic.h"
#include "board/GribSpawner.h"
#include "board/TopSpawner.h"
#include "data/CellText.h"
#include "data/OpenLevel.h"

#include <sstream>
#include <stdexcept>

namespace sl::test {

std::size_t RecordingBoardSounds::count(std::string_view key) const {
    std::size_t n = 0;
    // The comparison adds 1 or 0. Whole keys must match, and the gap plays no part.
    for (const auto& [played_key, gap] : played)
        n += played_key == key;
    return n;
}

// Members are constructed in the order the header declares them, so data, store, deviceClock and
// randoms exist before level is given them.
BoardFixture::BoardFixture(std::uint64_t seed)
    : randoms(seed), resources(SUGARLANE_TEST_DATA_DIR), data(resources),
      store(SettingsStore::openInMemory()), level(data, *store, deviceClock, randoms.rules) {
    data.LocalStaticLoadData();
    clips = ClipTable::load(resources);
    level.LevelName = "fixture";
}

// The driver was made on the board, so it goes first. Both go while the clock, level and world
// they were given still exist.
BoardFixture::~BoardFixture() {
    driver_.reset();
    board_.reset();
}

std::vector<std::vector<std::string>> BoardFixture::rowsOf(std::string_view grid) const {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines{std::string(grid)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string word; words >> word;)
            row.push_back(word);
        // Blank lines are dropped, so a raw string may open with a line break and be indented: "\n
        // A B\n  B A\n" gives two rows of two tokens.
        if (!row.empty())
            rows.push_back(std::move(row));
    }
    return rows;
}

// Turns each token into cell text through the given function. A grid that does not match the
// level's size throws, but rows before a short or long one are already written.
void BoardFixture::setLayer(Grid<std::string>& layer, std::string_view grid,
                            std::string (*cell)(const std::string&)) {
    const auto rows = rowsOf(grid);
    const int height = level.GribVisibleSize.height, width = level.GribVisibleSize.width;
    if (static_cast<int>(rows.size()) != height)
        throw std::invalid_argument("fixture layer has the wrong number of rows");
    for (int r = 0; r < height; ++r) {
        if (static_cast<int>(rows[r].size()) != width)
            throw std::invalid_argument("fixture layer row has the wrong number of cells");
        // Row 0 is the bottom of the board while grids are written from the top: of three text
        // rows the first lands in row 2.
        for (int c = 0; c < width; ++c)
            layer.at(height - 1 - r, c) = cell(rows[r][c]);
    }
}

// Writes the piece and sub layers. A piece text has four fields, each closed by "#": key, special,
// part index and created key, with "@" where the token names none. The width comes from the first
// row, and setLayer() then holds the other rows to it.
BoardFixture& BoardFixture::pieces(std::string_view grid) {
    const auto rows = rowsOf(grid);
    const int height = static_cast<int>(rows.size());
    const int width = height > 0 ? static_cast<int>(rows[0].size()) : 0;
    OpenLevel::fill(level, {width, height});
    // The default keys go in only when the level has no spawn keys at this point. A later
    // spawnKeys() call replaces them.
    if (level.gemSpawnChance.empty())
        spawnKeys({"A", "B", "C", "D"});
    setLayer(level.obj, grid, [](const std::string& token) -> std::string {
        // Tested first so that a full cell text such as "FM#@#1#@#" passes through unchanged.
        if (token.find('#') != std::string::npos)
            return token;
        if (token == "." || token == "x")
            return OpenLevel::kObj;
        if (token == "_")
            return "@#@#0#G#";
        // "=D" becomes "@#@#0#D#": no written key, only a created one.
        if (token[0] == '=')
            return "@#@#0#" + token.substr(1) + "#";
        if (auto slash = token.find('/'); slash != std::string::npos)
            return token.substr(0, slash) + "#" + token.substr(slash + 1) + "#0#@#";
        return token + "#@#0#@#";
    });
    // The whole sub layer is rewritten here, so a sub() call made before pieces() would be lost.
    setLayer(level.sub, grid, [](const std::string& token) -> std::string {
        return token == "x" ? "N#@#0#@#" : OpenLevel::kSub;
    });
    return *this;
}

BoardFixture& BoardFixture::sub(std::string_view grid) {
    setLayer(level.sub, grid, [](const std::string& token) -> std::string {
        return (token == "x" ? std::string("N") : token) + "#@#0#@#";
    });
    return *this;
}

BoardFixture& BoardFixture::top(std::string_view grid) {
    setLayer(level.top, grid, [](const std::string& token) -> std::string {
        if (token == ".")
            return OpenLevel::kTop;
        // "SZ1:0100" becomes "SZ1#0#0100#", while "key/index" below fills the second field and
        // leaves the third at 0.
        if (auto colon = token.find(':'); colon != std::string::npos)
            return token.substr(0, colon) + "#0#" + token.substr(colon + 1) + "#";
        if (auto slash = token.find('/'); slash != std::string::npos)
            return token.substr(0, slash) + "#" + token.substr(slash + 1) + "#0#";
        return token + "#0#0#";
    });
    return *this;
}

BoardFixture& BoardFixture::transfer(std::string_view grid) {
    setLayer(level.transfer, grid, [](const std::string& token) -> std::string {
        if (token == ".")
            return OpenLevel::kTransfer;
        auto slash = token.find('/');
        // A key without a role gets role 0, a path cell.
        if (slash == std::string::npos)
            return token + "#0#";
        return token.substr(0, slash) + "#" + token.substr(slash + 1) + "#";
    });
    return *this;
}

BoardFixture& BoardFixture::barrier(std::string_view grid) {
    setLayer(level.barrier, grid, [](const std::string& token) -> std::string {
        return (token == "." ? std::string("N") : token) + "#0#";
    });
    return *this;
}

// Gives each key the same chance value and keeps duplicates as entries of their own. The second
// list gets the six colours whatever keys were passed.
BoardFixture& BoardFixture::spawnKeys(std::vector<std::string> keys) {
    level.gemSpawnChance.clear();
    for (auto& key : keys)
        level.gemSpawnChance.push_back({std::move(key), 1});
    level.gemSpawnChanceAll.clear();
    for (const char* key : {"A", "B", "C", "D", "E", "F"})
        level.gemSpawnChanceAll.push_back({key, 1});
    return *this;
}

// The old driver and board go before the new board is made, so driver() cannot hand out one that
// still plays the old board.
void BoardFixture::makeBoard() {
    driver_.reset();
    board_.reset();
    BoardScene::Services services{data, level, clock, clips, randoms.rules, sounds};
    services.input = &input;
    services.presentation = &randoms.presentation;
    board_ = std::make_unique<BoardScene>(services, world);
}

// Works in two passes over the board: the first plans a key and special for each cell, the second
// creates the pieces from that plan.
BoardScene& BoardFixture::buildAsWritten() {
    buildGrid();
    CandySpawner& pieces = board_->candies();
    const int height = board_->height(), width = board_->width();
    // The first fill's own planning, without its move search.
    pieces.b_CandyObjArray = true;
    pieces._CandyObjArray = Grid<std::string>(height, width);
    pieces._CandySkillObjArray = Grid<CreateSkillType>(height, width, CreateSkillType::NONE);
    // Missing cells and K cells are skipped, so their planned key stays empty and the second pass
    // puts nothing there.
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col)
            if (const CellObj* cell = board_->grib().CellAt(row, col); cell && cell->cell.Key != "K")
                if (pieces.CandyInstantiate(row, col, "", CreateSkillType::NONE, "0") ==
                    CandySpawner::kCreateError)
                    throw std::invalid_argument("fixture: no piece fits a random cell");
    // With planning switched off, the same CandyInstantiate() call now makes real pieces in a
    // fresh object grid. The last argument is the part index from the cell text.
    pieces.b_CandyObjArray = false;
    pieces.CandyObjArray = OwnedGrid<CandyObj>(height, width);
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col)
            if (const std::string key = pieces._CandyObjArray.at(row, col); !key.empty())
                pieces.CandyInstantiate(row, col, key, pieces._CandySkillObjArray.at(row, col),
                                        std::string(CellText::field(level.obj.at(row, col), 2)));
    // Start() is not called on this path, so the ready flag is set by hand before the first frame.
    board_->logic().GameReday = true;
    board_->passLevel().present = true;
    frames(1);
    return *board_;
}

void BoardFixture::start(int moves) {
    level.iNowMove = moves;
    board_->passLevel().MarkLevelStarted();
}

BoardDriver& BoardFixture::driver() {
    // Made on first use, because it needs a board. makeBoard() drops it again.
    if (!driver_)
        driver_ = std::make_unique<BoardDriver>(*board_, clock, finger);
    return *driver_;
}

BoardScene& BoardFixture::build() {
    makeBoard();
    board_->passLevel().present = true;
    board_->Start(false);
    frames(1);
    // A failed build is kept by the board and can be read only after the frame. Throwing it here
    // leaves the board in place, so a test can still inspect it.
    if (board_->buildError())
        throw *board_->buildError();
    return *board_;
}

// Runs no frame and leaves the ready flag alone, so a test can fill the spawner's planning grids
// itself.
BoardScene& BoardFixture::buildGrid() {
    makeBoard();
    board_->checkLevel();
    board_->grib().GribInit();
    board_->tops().TopInit();
    board_->grib().CornerInit();
    return *board_;
}

BoardScene& BoardFixture::buildLevel(int levelNumber) {
    data.iSelectNowLv = levelNumber;
    makeBoard();
    board_->passLevel().present = true;
    board_->Start(true);
    frames(1);
    if (board_->buildError())
        throw *board_->buildError();
    return *board_;
}

void BoardFixture::frames(int count) {
    for (int i = 0; i < count; ++i)
        clock.advanceFrame();
}

// Advances one frame per turn and gives up with false once maxSeconds is used up, leaving the
// board as it then stands.
bool BoardFixture::settle(double maxSeconds) {
    int stillFrames = 0;
    for (double waited = 0; waited < maxSeconds; waited += GameClock::kFixedStep) {
        clock.advanceFrame();
        // One busy frame sets the count back to zero, so 14 still frames and a busy one need 15
        // more.
        stillFrames = board_->isCanUseSkill(true) ? stillFrames + 1 : 0;
        // Long enough for several settle steps to find nothing to do.
        if (stillFrames >= 15)
            return true;
    }
    return false;
}

// Looks at the piece alone: a position without one gives "." whether or not the board has a cell
// there, unlike text().
std::string BoardFixture::at(int row, int col) const {
    const CandyObj* piece = board_->candies().CandyAt(row, col);
    return piece ? piece->candy.Key : ".";
}

// Writes the top row first, like the grids, and ends each row with a line break. Specials are not
// shown: "A/1" reads back as plain "A".
std::string BoardFixture::text() const {
    std::string out;
    const int height = board_->height(), width = board_->width();
    for (int row = height - 1; row >= 0; --row) {
        for (int col = 0; col < width; ++col) {
            if (col > 0)
                out += ' ';
            const CandyObj* piece = board_->candies().CandyAt(row, col);
            out += piece ? piece->candy.Key : board_->grib().CellAt(row, col) ? "." : "x";
        }
        out += '\n';
    }
    return out;
}

} // namespace sl::test
