// The area blasts: the 3x3 explosion with its pushed ring, the four diagonal or orthogonal
// neighbours, and the three-line blasts.
#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/BoardSounds.h"
#include "board/BoardSpace.h"
#include "board/CandySpawner.h"
#include "board/GameLogic.h"
#include "board/SkillController.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "platform/TweenRunner.h"

#include <cmath>
#include <cstdlib>

namespace sl {

namespace {

// Has to match the constant of the same name that walk tests, so that lines and explosions stop at
// the same pieces.
constexpr const char* kStone = "400";

} // namespace

// Works in three passes: collect the inner pieces, push the outer ring, then take the inner ones.
// The first two passes thus judge the board before this blast removes anything. The origin itself
// is not taken.
void SkillController::PDestroyL(int row, int col, int colour, bool isLaying) {
    CandyObj* origin = pieceAt(row, col);
    if (colour == -1 && origin != nullptr)
        colour = origin->candy.CandyType;
    const Vec3 at = GetPositionByRowCol(static_cast<float>(row), static_cast<float>(col));
    Node& flash = effect("Effect/explosion/0", at, 0.5);
    flash.scale = {0.5f, 0.5f};
    scene_.tweens().play(
        flash,
        Tween::of(TweenStep::scaleTo(2.5f, 0.3, Ease::OutQuad)).then(TweenStep::fade(0, 0.2, Ease::Linear)));

    // The eight cells round the origin, rows upward, each row left to right; a stone ends its row.
    std::vector<CandyObj*> inner;
    for (int r = row - 1; r <= row + 1; ++r) {
        for (int c = col - 1; c <= col + 1; ++c) {
            // The origin is skipped silently, while another cell that cannot be taken still has
            // its chained top hit.
            if ((r == row && c == col) || !CheckRemove(r, c)) {
                if (!(r == row && c == col))
                    hitChainedTop(r, c);
                continue;
            }
            CandyObj& piece = *pieceAt(r, c);
            inner.push_back(&piece);
            // Leaves only the column loop. A stone at col - 1 spares the rest of its row, chained
            // tops included, and the next row is scanned as usual.
            if (piece.kind->specialtype == kStone)
                break;
        }
    }
    // The ring two cells out only feels the blow.
    for (int r = row - 2; r <= row + 2; ++r)
        for (int c = col - 2; c <= col + 2; ++c)
            if (std::max(std::abs(r - row), std::abs(c - col)) == 2 && CheckRemove(r, c))
                if (CandyObj& piece = *pieceAt(r, c); piece.candy.State == CandyState::NONE)
                    push(piece, {static_cast<float>(c - col), static_cast<float>(r - row), 0});

    int sum = 0;
    for (CandyObj* piece : inner) {
        // One shared delay makes the inner pieces go together instead of rippling.
        piece->candy.RemoveIndex = 1;
        const int r = piece->candy.Position.r(), c = piece->candy.Position.c();
        // Jam is judged cell by cell here, so a cell that cannot take it does not stop it for the
        // others, as it would in walk.
        if (isLaying && isCanLaying(r, c))
            piece->candy.islaying = true;
        sum += take(*piece, colour, false, Points::Area);
    }
    bubble(row, col, sum, colour);
}

// The direction is scaled to length 1 first, so corners move as far as sides: (2, 0) shifts the
// piece by 0.15 along x, (2, 2) by about 0.106 along both axes. away must not be zero; cells of
// the outer ring never give that.
void SkillController::push(CandyObj& piece, Vec3 away) {
    const float length = std::sqrt(away.x * away.x + away.y * away.y);
    // Home comes from the piece's cell and not from where its node is drawn, so the way back ends
    // exactly on the grid.
    const Vec3 home = GetPositionByRowCol(piece.candy.Position.row, piece.candy.Position.col);
    const Vec3 out{home.x + away.x / length * kRingPush, home.y + away.y / length * kRingPush, home.z};
    // While the piece is MOVING, another explosion does not push it again, since PDestroyL pushes
    // only pieces whose state is NONE.
    piece.candy.State = CandyState::MOVING;
    const PieceRef ref = piece.ref();
    CandySpawner& candies = scene_.candies();
    scene_.tweens().play(piece.node, Tween::of(TweenStep::move(out, kRingPushTime, Ease::OutQuad))
                                         .then(TweenStep::move(home, kRingPushTime, Ease::InQuad))
                                         .onComplete([&candies, ref] {
                                             // The piece may be gone when the half second is over,
                                             // so it is looked up again by its reference. Only a
                                             // state that is still MOVING is reset; one set by
                                             // something else in the meantime is kept.
                                             CandyObj* pushed = candies.Find(ref);
                                             if (pushed && pushed->candy.State == CandyState::MOVING)
                                                 pushed->candy.State = CandyState::NONE;
                                         }));
}

void SkillController::PDestroySmallX(int row, int col, int colour, bool isLaying) {
    CandyObj* origin = pieceAt(row, col);
    if (colour == -1 && origin != nullptr)
        colour = origin->candy.CandyType;
    // Scan order: columns from the left, rows upward.
    static constexpr int kCorners[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    std::vector<CandyObj*> hits;
    for (const auto& d : kCorners) {
        const int r = row + d[0], c = col + d[1];
        if (!CheckRemove(r, c)) {
            hitChainedTop(r, c);
            continue;
        }
        CandyObj& piece = *pieceAt(r, c);
        // The delay counts the pieces taken, not the corners visited: if the first corner is
        // refused, the other three get 1, 2 and 3.
        piece.candy.RemoveIndex = static_cast<float>(hits.size() + 1);
        if (isLaying && isCanLaying(r, c))
            piece.candy.islaying = true;
        hits.push_back(&piece);
    }
    int sum = 0;
    for (CandyObj* piece : hits)
        sum += take(*piece, colour, false, Points::Area);
    bubble(row, col, sum, colour);
}

void SkillController::PDestroyCL(int row, int col, int colour, bool isLaying) {
    CandyObj* origin = pieceAt(row, col);
    if (colour == -1 && origin != nullptr)
        colour = origin->candy.CandyType;
    static constexpr int kSides[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    std::vector<CandyObj*> hits;
    for (const auto& d : kSides) {
        const int r = row + d[0], c = col + d[1];
        if (!CheckRemove(r, c)) {
            hitChainedTop(r, c);
            continue;
        }
        // CheckRemove also lets moving pieces through; this blast takes only those at rest and
        // leaves the others untouched.
        if (pieceAt(r, c)->candy.State != CandyState::NONE)
            continue;
        CandyObj& piece = *pieceAt(r, c);
        piece.candy.RemoveIndex = static_cast<float>(hits.size() + 1);
        if (isLaying && isCanLaying(r, c))
            piece.candy.islaying = true;
        hits.push_back(&piece);
    }
    // The cross of neighbours pays nothing.
    for (CandyObj* piece : hits)
        take(*piece, colour, false, Points::None);
}

void SkillController::PDestroy3H(int row, int col, int colour, bool isLaying) {
    threeLines(row, col, colour, isLaying, true, false);
}

void SkillController::PDestroy3V(int row, int col, int colour, bool isLaying) {
    threeLines(row, col, colour, isLaying, false, true);
}

void SkillController::PDestroy3HV(int row, int col, int colour, bool isLaying) {
    threeLines(row, col, colour, isLaying, true, true);
}

// Starts the blast and returns at once; the lines go later, in threeLineSequence.
void SkillController::threeLines(int row, int col, int colour, bool isLaying, bool rows, bool columns) {
    CandyObj* origin = pieceAt(row, col);
    // The colour is settled now because the piece at the origin may have changed or gone by the
    // time the overlay has grown. The three lines then share one colour.
    if (colour == -1 && origin != nullptr)
        colour = origin->candy.CandyType;
    // Each increment is paired with the decrement at the end of threeLineSequence, so a new early
    // exit in either place must keep the two balanced.
    ++threeLinesGrowing_;
    scene_.logic().mGameState = GameState::WAITREMOVE;
    const Vec3 at = GetPositionByRowCol(static_cast<float>(row), static_cast<float>(col));
    // The striped overlay grows over the lines about to go.
    for (const char* picture : {rows ? "Effect/beam_h/0" : nullptr, columns ? "Effect/beam_v/0" : nullptr}) {
        // A null picture stands for a direction that was not asked for.
        if (picture == nullptr)
            continue;
        Node& overlay = effect(picture, at, kThreeLineOverlay);
        overlay.scale = {0, 0};
        scene_.tweens().play(overlay, Tween::of(TweenStep::scaleTo(1.5f, kThreeLineOverlay, Ease::OutQuad)));
    }
    sequences_.start(threeLineSequence(row, col, colour, isLaying, rows, columns));
}

Sequence SkillController::threeLineSequence(int row, int col, int colour, bool isLaying, bool rows,
                                            bool columns) {
    co_await Wait{kThreeLineOverlay};
    if (rows) {
        // The centre is moved inside the board, so row 0 of nine gives centre 1 and blasts rows 0
        // to 2. The lines still start from the original col and ripple outward from there.
        const int centre = CentreInside(row, scene_.height());
        for (int r = centre - 1; r <= centre + 1; ++r)
            PDestroyRow(r, col, colour, isLaying, true, r == centre - 1);
    }
    // The columns start from the original row, not from the centre the row blasts used.
    if (columns) {
        const int centre = CentreInside(col, scene_.width());
        for (int c = centre - 1; c <= centre + 1; ++c)
            PDestroyCollumn(row, c, colour, isLaying, true, c == centre - 1);
    }
    // With two blasts overlapping, the first to finish brings the count to 1 and input keeps
    // waiting; the second brings it to 0 and releases it.
    if (--threeLinesGrowing_ == 0)
        scene_.logic().mGameState = GameState::NONE;
}

} // namespace sl
