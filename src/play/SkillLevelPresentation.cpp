/*
 * Plays the boosters chosen before the level and those granted on a retry, one after another, as
 * timed flights onto the board. Start reads and clears the choices, raises bplayGameSkill and
 * launches a sequence for each effect, with start times that add up through the display's shared
 * delay. Each special picks its cell when its wait ends, flies a picture there and then changes
 * the piece it finds. A separate guard sequence lowers the flag after a time computed in advance,
 * not when the effects report their end.
 */
#include "play/SkillLevelPresentation.h"

#include "board/BoardScene.h"
#include "board/BoardSounds.h"
#include "board/BoardSpace.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/GribSpawner.h"
#include "board/TopSpawner.h"
#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "platform/TweenRunner.h"
#include "play/PlayFlags.h"
#include "play/SkillLevelHud.h"
#include "progress/UserManager.h"

#include <string>

namespace sl {

namespace {

constexpr int kFlightOrder = 170;
constexpr double kGuardBase = 0.5;
constexpr double kGuardWithBomb = 3.5;
constexpr double kGuardPerChoice = 3.0;
constexpr double kGuardRetryLine = 1.0;

} // namespace

SkillLevelPresentation::SkillLevelPresentation(Services services)
    : services_(services), layer_(services.board.root().createChild("PlaySkills")),
      sequences_(services.board.sequenceRunner()) {
    layer_.sortingOrder = kFlightOrder;
}

SkillLevelPresentation::~SkillLevelPresentation() {
    // Stopped before the layer goes, because waiting sequences still create and destroy nodes in
    // it.
    sequences_.stopAll();
    services_.board.root().destroyChild(layer_);
}

double SkillLevelPresentation::GuardSeconds(bool fiveMoves, bool lineSpecial, bool colourBomb,
                                            bool retryLine) {
    // The colour bomb replaces the base time and the others add to it: five moves and a line
    // without a bomb give 0.5 + 3 + 3 = 6.5 seconds, and all four give 3.5 + 3 + 3 + 1 = 10.5.
    double seconds = colourBomb ? kGuardWithBomb : kGuardBase;
    if (fiveMoves)
        seconds += kGuardPerChoice;
    if (lineSpecial)
        seconds += kGuardPerChoice;
    if (retryLine)
        seconds += kGuardRetryLine;
    return seconds;
}

void SkillLevelPresentation::Start() {
    DataManager& data = services_.board.data();
    const UserManager& user = services_.user;
    // A choice takes effect only while one is owned; each serves this level alone.
    const bool five = data.bSelectPlaySkill1 && user.getSkill(Put_SkillType::play1) > 0;
    const bool line = data.bSelectPlaySkill2 && user.getSkill(Put_SkillType::play2) > 0;
    const bool bomb = data.bSelectPlaySkill3 && user.getSkill(Put_SkillType::play3) > 0;
    const bool retryLine = data.bRetrySkill1;
    const bool retryArea = data.bRetrySkill2;
    // Copied before the flags are cleared below, or it would be lost.
    data.bRetry = data.bRetrySkill1;
    // Cleared even when the booster was not owned, so a choice cannot carry over into the next
    // level.
    data.bSelectPlaySkill1 = data.bSelectPlaySkill2 = data.bSelectPlaySkill3 = false;
    data.bRetrySkill1 = data.bRetrySkill2 = false;

    services_.flags.bplayGameSkill = true;
    sequences_.start(guard(GuardSeconds(five, line, bomb, retryLine)));
    // Held by reference so that the additions below accumulate. Each sequence takes its wait by
    // value, so a later addition does not move one already started.
    double& delay = services_.hud.delayTime();
    if (five) {
        delay += kFiveMovesDelay;
        sequences_.start(BadRewardadd5(delay));
    }
    if (bomb) {
        delay += kColourBombDelay;
        sequences_.start(showKkill5(delay));
    }
    if (line) {
        delay += kLineDelay;
        // No fixed kind is given, so showKkill4 draws a vertical or horizontal line at random.
        sequences_.start(showKkill4(delay, false, std::nullopt));
    }
    if (retryLine) {
        delay += kRetryDelay;
        sequences_.start(showKkill4(delay, true, std::nullopt));
    }
    if (retryArea) {
        delay += kRetryDelay;
        sequences_.start(showKkill4(delay, true, SkillType::L_SKILL));
    }
}

Sequence SkillLevelPresentation::guard(double seconds) {
    co_await Wait{seconds};
    services_.flags.bplayGameSkill = false;
}

// --- The cells a special may go to.

bool SkillLevelPresentation::Qualifies(int row, int col) const {
    const BoardScene& board = services_.board;
    if (row < 0 || col < 0 || row >= board.height() || col >= board.width())
        return false;
    // A covered cell qualifies without a look at its piece, so callers that need a plain cell must
    // exclude tops themselves, as ListA does.
    if (board.tops().TopAt(row, col) != nullptr)
        return true;
    const CandyObj* piece = board.candies().CandyAt(row, col);
    // A position inside the grid may still have no cell or hold no piece.
    if (board.grib().CellAt(row, col) == nullptr || piece == nullptr)
        return false;
    const std::string& key = piece->candy.Key;
    return key != "FM" && key != "QP" && piece->candy.CandyType >= 1 && piece->candy.CandyType <= 5;
}

std::vector<Position> SkillLevelPresentation::ListA() const {
    const BoardScene& board = services_.board;
    std::vector<Position> cells;
    for (int row = 0; row < board.height(); ++row)
        for (int col = 0; col < board.width(); ++col)
            if (board.tops().TopAt(row, col) == nullptr && Qualifies(row, col))
                cells.push_back(Position{static_cast<float>(row), static_cast<float>(col)});
    return cells;
}

std::vector<Position> SkillLevelPresentation::ListB() const {
    const BoardScene& board = services_.board;
    const DataManager& data = board.data();
    static constexpr int kAround[4][2] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};
    std::vector<Position> cells;
    auto add = [&cells](int row, int col) {
        cells.push_back(Position{static_cast<float>(row), static_cast<float>(col)});
    };
    // Once a cell has been remembered, only its direct neighbours are offered, so that the next
    // special lands beside it. The list can be empty.
    if (data.SkillRow != -1) {
        for (const auto& d : kAround)
            if (Qualifies(data.SkillRow + d[0], data.SkillCol + d[1]))
                add(data.SkillRow + d[0], data.SkillCol + d[1]);
        return cells;
    }
    for (int row = 0; row < board.height(); ++row)
        for (int col = 0; col < board.width(); ++col) {
            if (!Qualifies(row, col))
                continue;
            // One qualifying neighbour is enough, and the break keeps the cell from being listed
            // once per neighbour, which would raise its chance of being picked.
            for (const auto& d : kAround)
                if (Qualifies(row + d[0], col + d[1])) {
                    add(row, col);
                    break;
                }
        }
    return cells;
}

std::optional<Position> SkillLevelPresentation::pick(const std::vector<Position>& cells) const {
    // Tested first, as an empty list would give the range 0 to -1 and an index outside the vector.
    if (cells.empty())
        return std::nullopt;
    const int count = static_cast<int>(cells.size());
    return cells[static_cast<std::size_t>(services_.board.rules().range(0, count - 1))];
}

void SkillLevelPresentation::remember(Position cell) const {
    DataManager& data = services_.board.data();
    // Without this flag nothing is stored here, so a later ListB does not get tied to this cell.
    if (!data.bRetryAdd2Skill)
        return;
    data.SkillRow = cell.r();
    data.SkillCol = cell.c();
}

// --- The flights.

Node& SkillLevelPresentation::flyTo(Position cell, const std::string& picture, double seconds,
                                    float startScale) {
    Node& node = layer_.createChild("PlaySkill");
    node.picture = picture;
    // From the screen's origin, as seen in the board.
    node.position = services_.board.root().worldToLocal({0, 0, 0});
    node.scale = {startScale, startScale};
    // The move and the optional growth are joined to run together over the same time.
    Tween flight =
        Tween::of(TweenStep::move(GetPositionByRowCol(cell.row, cell.col), seconds, Ease::InOutSine));
    if (startScale != 1.0f)
        flight.join(TweenStep::scaleTo(1.0f, seconds, Ease::Linear));
    services_.board.tweens().play(node, std::move(flight));
    // The node is destroyed after the flight, so the returned reference must not be kept beyond
    // that time.
    sequences_.start(dropLater(&node, seconds));
    return node;
}

Sequence SkillLevelPresentation::dropLater(Node* node, double seconds) {
    co_await Wait{seconds};
    layer_.destroyChild(*node);
}

Sequence SkillLevelPresentation::BadRewardadd5(double wait) {
    co_await Wait{wait};
    LevelManager& level = services_.board.level();
    services_.board.sounds().play("ui_add_5moves", 0);
    level.ilevelMove += 5;
    level.ifiveadd = 1;
    services_.hud.PopAddMove5();
    co_await Wait{kBadgeTime};
    services_.hud.FlyStarToMoves(kFlight);
    co_await Wait{kFlight};
    // The use is taken only after the badge and star have played, and the counter rises only if
    // one could be taken.
    if (services_.user.DelSkillConut(Put_SkillType::play1)) {
        applied.fiveMoves = true;
        services_.hud.UpdateMove(5);
    }
}

Sequence SkillLevelPresentation::showKkill5(double wait) {
    co_await Wait{wait};
    services_.board.sounds().play("ui_add_shill_c", 0);
    // Chosen after the wait, so it reflects the board as earlier effects have left it.
    const std::optional<Position> cell = pick(ListB());
    if (!cell)
        co_return;
    remember(*cell);
    flyTo(*cell, CandyObj::PictureName("G", SkillType::C_SKILL), kFlight, 1.0f);
    co_await Wait{kFlight};
    // Looked up again because the cell may have changed during the flight. The null test comes
    // before DelSkillConut, so no use is spent when there is no piece to change.
    CandyObj* piece = services_.board.candies().CandyAt(cell->r(), cell->c());
    if (piece == nullptr || !services_.user.DelSkillConut(Put_SkillType::play3))
        co_return;
    applied.colourBomb = true;
    piece->ChangeToSkill(SkillType::C_SKILL, false, false, false);
}

Sequence SkillLevelPresentation::showKkill4(double wait, bool retry, std::optional<SkillType> fixed) {
    co_await Wait{wait};
    BoardScene& board = services_.board;
    board.sounds().play("ui_add_shill", 0);
    // A fixed kind skips the draw; otherwise 500 and above gives the vertical line and 499 and
    // below the horizontal one.
    const SkillType kind =
        fixed ? *fixed : (board.rules().range(0, 1000) >= 500 ? SkillType::V_SKILL : SkillType::H_SKILL);
    // Retry specials go to cells with a qualifying neighbour, or next to the remembered one; a
    // chosen line goes to an uncovered cell.
    const std::optional<Position> cell = pick(retry ? ListB() : ListA());
    if (!cell)
        co_return;
    if (retry)
        remember(*cell);
    const CandyObj* target = board.candies().CandyAt(cell->r(), cell->c());
    // The picture takes the key of the piece now on the cell, or "A" when a qualifying covered
    // cell holds none.
    const std::string picture = CandyObj::PictureName(target ? target->candy.Key : "A", kind);
    const double flight = retry ? kRetryFlight : kFlight;
    flyTo(*cell, picture, flight, retry ? 1.0f : kLineStartScale);
    co_await Wait{flight};
    CandyObj* piece = board.candies().CandyAt(cell->r(), cell->c());
    if (piece == nullptr)
        co_return;
    // Retry specials cost no booster here; only the chosen line takes a use, and without one the
    // piece stays unchanged.
    if (!retry) {
        if (!services_.user.DelSkillConut(Put_SkillType::play2))
            co_return;
        applied.lineSpecial = true;
    }
    piece->ChangeToSkill(kind, false, false, false);
}

} // namespace sl
