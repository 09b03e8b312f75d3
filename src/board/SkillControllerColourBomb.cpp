// The colour-bomb family and the double colour bomb: timed blasts that reach nine cells each way.
#include "board/BoardScene.h"
#include "board/BoardSpace.h"
#include "board/CalcScore.h"
#include "board/CandySpawner.h"
#include "board/SkillController.h"
#include "data/DataManager.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "platform/TweenRunner.h"

#include <algorithm>
#include <cstdlib>

namespace sl {

namespace {

// A bomb carries this CandyType until PDestroyC gives it a plain colour, so the value marks a bomb
// that has none yet.
constexpr int kColourBombType = 100;
// The wave's pieces go 3 removal delays later per ring.
constexpr float kWaveIndexPerRing = 3;
constexpr double kDoubleBombEffect = 3.4;

// The distance is the larger of the row and column offsets, so a ring is a square outline: from
// (4, 4), the cell (2, 5) has offsets 2 and 1 and lies on ring 2.
int ring(int row, int col, int r, int c) {
    return std::max(std::abs(r - row), std::abs(c - col));
}

} // namespace

void SkillController::PDestroyC(int row, int col, int colour, SkillType kind, bool isLaying) {
    CandyObj* bomb = pieceAt(row, col);
    if (bomb == nullptr)
        return;
    if (bomb->candy.CandyType == kColourBombType) {
        // A bomb that no blast has coloured takes the first plain colour on the board, rows upward.
        colour = -1;
        for (int r = 0; r < scene_.height() && colour == -1; ++r)
            for (int c = 0; c < scene_.width() && colour == -1; ++c)
                if (const CandyObj* piece = pieceAt(r, c);
                    piece && piece->candy.skillType == SkillType::NONE && piece->candy.CandyType >= 1 &&
                    piece->candy.CandyType <= 6)
                    colour = piece->candy.CandyType;
        // From here the bomb counts as a piece of its target colour, so the removal pass, which
        // begins at ring 0, can meet it as well.
        bomb->candy.CandyType = colour;
    } else {
        colour = bomb->candy.CandyType;
    }
    bomb->HideSkillDecorations();
    // The sequence outlives this call, so it gets a PieceRef to look up again after its waits
    // instead of the pointer.
    sequences_.start(colourBomb(bomb->ref(), row, col, colour, kind, isLaying));
}

// Runs in timed steps: the glow, a wait, the balls, a second wait, the removal of the colour, and
// then the bomb. The board can change during the waits, so each pass looks up its pieces afresh.
Sequence SkillController::colourBomb(PieceRef bombRef, int row, int col, int colour, SkillType kind,
                                     bool isLaying) {
    scene_.data().SetChallenge("usecai", 1);
    const Vec3 at = GetPositionByRowCol(static_cast<float>(row), static_cast<float>(col));
    Node& glow = effect("Effect/glow/0", at, kBombStart + kBombRemove);
    scene_.tweens().play(glow, Tween::of(TweenStep::scaleTo(1.6f, 0.4, Ease::InOutSine))
                                   .then(TweenStep::scaleTo(1.0f, 0.4, Ease::InOutSine))
                                   .loops(-1));
    co_await Wait{kBombStart};

    // Balls to every piece of the colour, nearest rings first.
    for (int d = 1; d <= kBombReach; ++d) {
        for (int c = col - d; c <= col + d; ++c) {
            for (int r = row - d; r <= row + d; ++r) {
                // The loops visit the full square and this test keeps its outline: at d = 2, 16 of
                // 25 cells. CheckRemove has to pass before pieceAt is dereferenced, as no null
                // test follows.
                if (ring(row, col, r, c) != d || !CheckRemove(r, c))
                    continue;
                CandyObj& piece = *pieceAt(r, c);
                if (piece.candy.CandyType != colour || piece.candy.isSelectC)
                    continue;
                // Marked at launch so that another bomb of the same colour sends no second ball to
                // this piece; the removal pass clears the mark on the pieces it destroys.
                piece.candy.isSelectC = true;
                Node& flying = effect("Effect/ball/0", at, d * kBallPerRing + kBallBase);
                scene_.tweens().play(
                    flying, Tween::of(TweenStep::move(piece.node.position, d * kBallPerRing + kBallBase,
                                                      Ease::InOutSine)));
                // The wait in ball is the same time as the flight tween, so the piece changes when
                // the ball reaches it.
                sequences_.start(ball(piece.ref(), colour, kind, d * kBallPerRing + kBallBase));
            }
        }
    }
    // A fixed time, not a join on the balls: the longest flight, kBombReach * kBallPerRing +
    // kBallBase, has to fit into it for pieces to change before they are removed.
    co_await Wait{kBombRemove};

    CalcScore& score = scene_.score();
    int sum = 0;
    for (int d = 0; d <= kBombReach; ++d) {
        for (int c = col - d; c <= col + d; ++c) {
            for (int r = row - d; r <= row + d; ++r) {
                if (ring(row, col, r, c) != d || !CheckRemove(r, c))
                    continue;
                CandyObj& piece = *pieceAt(r, c);
                // Only the colour counts here, not isSelectC, so a piece of the colour that moved
                // into reach after the balls left goes too.
                if (piece.candy.CandyType != colour)
                    continue;
                Candy& candy = piece.candy;
                candy.RemoveIndex = 1;
                if (isLaying && isCanLaying(r, c))
                    candy.islaying = true;
                if (candy.isProtect)
                    continue;
                candy.isSelectC = false;
                candy.isSkillRemove = true;
                if (candy.skillType == SkillType::NONE)
                    candy.isSkillRemoveC = true;
                piece.Destroy();
                score.KillCandyCombo(score.iSkillKillCandy);
                sum += score.iSkillKillCandy;
            }
        }
    }
    bubble(row, col, sum, colour);

    // Last, the bomb itself.
    if (CandyObj* bomb = scene_.candies().Find(bombRef)) {
        bomb->candy.skillType = SkillType::NONE;
        bomb->candy.isSkillRemove = true;
        bomb->candy.State = CandyState::NONE;
        bomb->Destroy();
    }
}

Sequence SkillController::ball(PieceRef targetRef, int colour, SkillType kind, double flight) {
    co_await Wait{flight};
    CandyObj* target = scene_.candies().Find(targetRef);
    // A target that has meanwhile changed colour or begun to go is left as it is.
    if (target == nullptr || target->candy.CandyType != colour ||
        target->candy.State == CandyState::REMOVING || target->candy.State == CandyState::REMOVEEND)
        co_return;
    SkillType into = SkillType::NONE;
    // A draw of 1 to 5 gives V_SKILL, 6 or more H_SKILL. A ball that returned above makes no draw.
    if (kind == SkillType::RANDOM_C_H_V_SKILL)
        into = scene_.rules().range(1, 10) < 6 ? SkillType::V_SKILL : SkillType::H_SKILL;
    else if (kind == SkillType::T_C_SKILL)
        into = SkillType::T_SKILL;
    else if (kind == SkillType::L_C_SKILL)
        into = SkillType::L_SKILL;
    if (into != SkillType::NONE) {
        // A piece still falling keeps falling; the change only gives it its new kind and look.
        const CandyState was = target->candy.State;
        target->ChangeToSkill(into, false, false, false);
        target->candy.isChangToSkillByC = true;
        if (was == CandyState::MOVING || was == CandyState::MOVE)
            target->candy.State = was;
    }
    target->candy.RemoveIndex = 1;
    scene_.tweens().play(target->node, Tween::of(TweenStep::punchScale({0.25f, 0.25f}, 0.3, 6)));
}

void SkillController::PDestroyCC(int row, int col, bool isLaying) {
    sequences_.start(wave(row, col, isLaying));
}

Sequence SkillController::wave(int row, int col, bool isLaying) {
    scene_.data().SetChallenge("usecai", 2);
    CalcScore& score = scene_.score();
    std::vector<CandyObj*> taken;
    for (int k = 0; k <= kBombReach; ++k) {
        taken.clear();
        // Each step scans the whole square, not just ring k, so pieces that came into the inner
        // cells since the last step are taken too.
        for (int c = col - k; c <= col + k; ++c)
            for (int r = row - k; r <= row + k; ++r)
                if (CheckRemove(r, c)) {
                    CandyObj& piece = *pieceAt(r, c);
                    // The index follows the step, not the piece's own ring: at k = 2 a piece found
                    // gets 6, even beside the centre.
                    piece.candy.RemoveIndex = kWaveIndexPerRing * static_cast<float>(k);
                    taken.push_back(&piece);
                }
        int sum = 0;
        // Pieces are gathered before the first Destroy, so removals cannot alter the scan. The raw
        // pointers are used up before the co_await and must not be kept across it.
        for (CandyObj* piece : taken) {
            Candy& candy = piece->candy;
            // The wave takes specials as plain pieces: they do not go off.
            candy.skillType = SkillType::NONE;
            if (candy.isProtect)
                continue;
            if (isLaying && isCanLaying(candy.Position.r(), candy.Position.c()))
                candy.islaying = true;
            candy.isSkillRemove = true;
            piece->Destroy();
            score.KillOneCandy();
            sum += score.iCandyBase;
        }
        bubble(row, col, sum, kColourBombType);
        co_await Wait{kRingWait};
    }
}

void SkillController::PlayDoubleBombEffect(int row, int col) {
    Node& burst =
        effect("Effect/wonderful/0", GetPositionByRowCol(static_cast<float>(row), static_cast<float>(col)),
               kDoubleBombEffect);
    burst.scale = {0.3f, 0.3f};
    // Growing takes 3.4 - 0.4 = 3.0 and the fade 0.4, which together fill the time the effect is
    // given.
    scene_.tweens().play(burst, Tween::of(TweenStep::scaleTo(2.0f, kDoubleBombEffect - 0.4, Ease::OutQuad))
                                    .then(TweenStep::fade(0, 0.4, Ease::Linear)));
}

} // namespace sl
