// The boosters that take many pieces: the dropper (every piece of the chosen key) and the brush (the
// chosen piece's column and row).
#include "board/BarrierObj.h"
#include "board/BoardScene.h"
#include "board/BoardSounds.h"
#include "board/BoardSpace.h"
#include "board/CalcScore.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/CandyStateGroups.h"
#include "board/EffectSpawner.h"
#include "board/GribSpawner.h"
#include "board/JamKey.h"
#include "board/TopObj.h"
#include "board/TopSpawner.h"
#include "platform/ClipPlayer.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "platform/TweenRunner.h"
#include "play/BoosterEffects.h"

#include <algorithm>

namespace sl {

namespace {

// The chosen piece swells to 1.3 in the first half of the pulse and settles at 1.3 × 0.9 = 1.17 in
// the second, where it stays until its scale is reset.
constexpr float kPulseScale = 1.3f;
constexpr double kJamEffect = 0.6;

// A piece a booster may take now: on the board and not already going or waiting.
bool takeable(const CandyObj& piece) {
    return isTakeable(piece.candy.State);
}

// Taken as a blast takes a piece: no match points of its own, its special fires.
void take(CandyObj& piece) {
    // State and isSkillRemove are set before Destroy, so the removal runs with both already in
    // place.
    piece.candy.State = CandyState::NONE;
    piece.candy.isSkillRemove = true;
    piece.Destroy();
}

} // namespace

// --- Dropper.

void BoosterEffects::Dropper(CandyObj& piece, Vec3 touch) {
    // The clip's event arrives later, when the piece may be gone, so a PieceRef is kept and looked
    // up again instead of holding the object.
    const PieceRef chosen = piece.ref();
    board_.sounds().play("item_straw", 0);
    Played& dropper = play("Dropper", "UI/icon/dropper", {touch.x, touch.y + kToolRise, kToolZ});
    Node* node = dropper.node;
    ClipCallbacks callbacks;
    // The clip's "use" event starts the drops. Its completion merely removes the tool node, and
    // finish() is left to dropperDrops, which may outlast the clip.
    callbacks.onEvent = [this, chosen](const std::string& event) {
        if (event == "use")
            sequences_.start(dropperDrops(chosen));
    };
    callbacks.onComplete = [this, node] { remove(node); };
    dropper.player->play("use", ClipLoop::Once, std::move(callbacks));
}

// Runs in timed stages: pulse, flight, scoring, a short delay, then the taking. Pieces are held as
// PieceRefs across the waits and looked up after each one, because the board can change in
// between. Both ways out call finish().
Sequence BoosterEffects::dropperDrops(PieceRef chosenRef) {
    CandySpawner& candies = board_.candies();
    if (CandyObj* chosen = candies.Find(chosenRef))
        board_.tweens().play(
            chosen->node,
            Tween::of(TweenStep::scaleTo(kPulseScale, kDropperPulse / 2, Ease::OutSine))
                .then(TweenStep::scaleTo(kPulseScale * 0.9f, kDropperPulse / 2, Ease::InOutSine)));
    co_await Wait{kDropperPulse};

    // If the chosen piece went during the pulse there is no key to match, so nothing is taken and
    // the booster ends here.
    CandyObj* chosen = candies.Find(chosenRef);
    if (chosen == nullptr) {
        finish();
        co_return;
    }
    const std::string key = chosen->candy.Key;
    const Vec3 from = chosen->node.position;
    std::vector<PieceRef> targets;
    // The chosen piece is kept out of the targets because it is scored and taken separately at the
    // end.
    candies.CandyObjArray.forEach([&](CandyObj& piece) {
        if (&piece != chosen && piece.candy.Key == key && takeable(piece))
            targets.push_back(piece.ref());
    });
    // Drops leave from the chosen piece and aim at the cell stored in the target's ref. The move
    // and the wait below share kDropFlight, so scoring starts as the drops arrive.
    for (const PieceRef& target : targets) {
        Node& drop = particle("Effect/ball/0", chosenRef.cell.r(), chosenRef.cell.c(), kDropFlight);
        drop.position = from;
        board_.tweens().play(drop,
                             Tween::of(TweenStep::move(GetPositionByRowCol(target.cell.row, target.cell.col),
                                                       kDropFlight, Ease::InQuad)));
    }
    co_await Wait{kDropFlight};

    CalcScore& score = board_.score();
    int sum = 0;
    std::vector<PieceRef> hit;
    for (const PieceRef& target : targets) {
        // A target that went, or began to go, while its drop was flying pays nothing and is left
        // out of hit.
        CandyObj* piece = candies.Find(target);
        if (piece == nullptr || !takeable(*piece))
            continue;
        // KillOneCandy runs first, so sum adds iCandyBase as it stands after that call.
        score.KillOneCandy();
        sum += score.iCandyBase;
        particle("Effect/jelly/0", piece->candy.Position.r(), piece->candy.Position.c(), kJamEffect);
        hit.push_back(piece->ref());
    }
    co_await Wait{kDropHitDelay};

    // The delay gives pieces time to change again, hence the second lookup and test before taking.
    for (const PieceRef& target : hit)
        if (CandyObj* piece = candies.Find(target); piece && takeable(*piece))
            take(*piece);
    // The chosen piece goes last.
    if (CandyObj* last = candies.Find(chosenRef); last && takeable(*last)) {
        const int row = last->candy.Position.r(), col = last->candy.Position.c();
        // Undoes the 1.17 scale left over from the pulse.
        last->node.scale = {1, 1};
        score.KillOneCandy();
        sum += score.iCandyBase;
        // The bubble shows the whole sum: with iCandyBase at 10, three targets and the chosen
        // piece give 40. It is made before take, while the piece is still there to give its type.
        board_.effects().CreateScoreBubble(row, col, sum, last->candy.CandyType);
        take(*last);
    }
    candies.CandyObjArray.forEach([&](CandyObj& piece) { board_.effects().HideTips(piece); });
    finish();
}

// --- Brush.

bool BoosterEffects::BrushSkips(const std::string& key) {
    // Keys the brush passes over: "GDFSQ" and "bgs1" to "bgs10". "bgs", "bgs0" and "bgs11" are not
    // skipped.
    if (key == "GDFSQ")
        return true;
    if (key.size() < 4 || key.compare(0, 3, "bgs") != 0)
        return false;
    const std::string number = key.substr(3);
    // One or two characters, digits throughout, means std::stoi below can neither throw nor
    // overflow.
    if (number.empty() || number.size() > 2 || !std::all_of(number.begin(), number.end(), ::isdigit))
        return false;
    const int n = std::stoi(number);
    return n >= 1 && n <= 10;
}

void BoosterEffects::Brush(CandyObj& piece, std::function<void()> disarm) {
    const int row = piece.candy.Position.r(), col = piece.candy.Position.c();
    const Vec3 at = GetPositionByRowCol(static_cast<float>(row), static_cast<float>(col));
    // One trail up the column, one across the row, each sweeping from one end to the other.
    for (bool column : {true, false}) {
        // The trail's travel is the cell count times 0.76, so 9 rows give 6.84.
        const float reach = (column ? board_.height() : board_.width()) * 0.76f;
        Vec3 start = column ? Vec3{at.x, 0, kToolZ} : Vec3{0, at.y, kToolZ};
        Vec3 end = column ? Vec3{at.x, reach, kToolZ} : Vec3{reach, at.y, kToolZ};
        Played& trail = play("Brush", "Effect/brush/0", start);
        trail.node->rotation = column ? 90.0f : 0.0f;
        Node* node = trail.node;
        ClipCallbacks callbacks;
        callbacks.onComplete = [this, node] { remove(node); };
        trail.player->play("sweep", ClipLoop::Once, std::move(callbacks));
        // The move lasts kBrushSweep, the same time brushLines waits, so the pieces start to go
        // when the trails reach their ends.
        board_.tweens().play(*node, Tween::of(TweenStep::move(end, kBrushSweep, Ease::InOutSine)));
    }
    sequences_.start(brushLines(piece.ref(), row, col, std::move(disarm)));
}

// The parameters are taken by value because the coroutine uses them after its wait, when Brush has
// long returned.
Sequence BoosterEffects::brushLines(PieceRef chosen, int row, int col, std::function<void()> disarm) {
    co_await Wait{kBrushSweep};
    const BarrierObj* ground = board_.grib().BarrierArray.get(row, col);
    // Read once before either line is taken, so both lines use the same answer whatever the
    // removals do to the ground.
    const bool jam = ground != nullptr && ground->barrier.Key == kJam;
    const CandyObj* piece = board_.candies().Find(chosen);
    // The colour must be read before brushLine takes the piece; 1 stands in when the piece is
    // already gone.
    const int colour = piece ? piece->candy.CandyType.get() : 1;
    // The chosen cell is walked once, with its column.
    const int sum = brushLine(row, col, true, jam) + brushLine(row, col, false, jam);
    board_.effects().CreateScoreBubble(row, col, sum, colour);
    if (disarm)
        disarm();
    finish();
}

// Takes what it can along one line and returns the points paid, which brushLines adds up for a
// single bubble.
int BoosterEffects::brushLine(int row, int col, bool column, bool jam) {
    const int length = column ? board_.height() : board_.width();
    const int at = column ? row : col;
    // From the end farther from the chosen cell across the whole line.
    const bool fromStart = at >= length - 1 - at;
    CalcScore& score = board_.score();
    int paid = 0;
    int count = 0;
    for (int step = 0; step < length; ++step) {
        const int i = fromStart ? step : length - 1 - step;
        const int r = column ? i : row, c = column ? col : i;
        if (!column && c == col)
            continue;
        // A chained top costs the brush its hit on this cell: the chain is removed and the piece
        // under it is neither taken nor paid.
        if (TopObj* top = board_.tops().TopAt(r, c); top && TopObj::isChained(top->top.Key)) {
            top->RemoveTopBySuo();
            continue;
        }
        CandyObj* piece = board_.candies().CandyAt(r, c);
        if (piece == nullptr || BrushSkips(piece->candy.Key) || !takeable(*piece))
            continue;
        // count rises with taken pieces alone, so skipped cells leave no gap: the third piece
        // taken gets 2 × kBrushStep. It is set before take, which destroys the piece.
        piece->candy.RemoveIndex = kBrushStep * static_cast<float>(count++);
        if (jam)
            piece->candy.islaying = true;
        // The column pays a piece each, the row a combo each; the sum shows once at the chosen cell.
        if (column)
            score.KillOneCandy();
        else
            score.KillCandyCombo(score.iCandyBase);
        paid += score.iCandyBase;
        take(*piece);
    }
    return paid;
}

} // namespace sl
