// The blast rules every special shares: which cells a blast can take, jam along a blast, taking a
// piece and paying for it, and the line and ray blasts.
#include "board/SkillController.h"

#include "board/BarrierObj.h"
#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/BoardSounds.h"
#include "board/BoardSpace.h"
#include "board/CalcScore.h"
#include "board/CandySpawner.h"
#include "board/CandyStateGroups.h"
#include "board/EffectSpawner.h"
#include "board/GribSpawner.h"
#include "board/JamKey.h"
#include "board/TopObj.h"
#include "board/TopSpawner.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "platform/TweenRunner.h"

#include <algorithm>
#include <cstdlib>

namespace sl {

namespace {

// Pieces of this specialtype are hit but stop a line blast.
constexpr const char* kStone = "400";
// Among the board's layers: over the pieces, tops and outline (order 6, made after the outline),
// under the score bubbles of the effects layer (7).
constexpr int kEffectOrder = 6;
constexpr int kBlastSoundGap = 301;

} // namespace

SkillController::SkillController(BoardScene& scene)
    : scene_(scene), layer_(scene.root().createChild("Skills")), sequences_(scene.sequenceRunner()) {
    layer_.sortingOrder = kEffectOrder;
    instance = this;
}

SkillController::~SkillController() {
    // Waiting dropLater steps hold pointers to nodes of layer_, so they are stopped before the
    // layer is destroyed.
    sequences_.stopAll();
    scene_.root().destroyChild(layer_);
    // A controller built later has taken the pointer over, and clearing it unconditionally would
    // unhook that one.
    if (instance == this)
        instance = nullptr;
}

bool SkillController::inside(int row, int col) const {
    return row >= 0 && col >= 0 && row < scene_.height() && col < scene_.width();
}

CandyObj* SkillController::pieceAt(int row, int col) const {
    return inside(row, col) ? scene_.candies().CandyAt(row, col) : nullptr;
}

// A cell off the board or without a piece answers false, so callers may probe past the edges and
// dereference pieceAt once this has answered true.
bool SkillController::CheckRemove(int row, int col) const {
    const CandyObj* piece = pieceAt(row, col);
    if (piece == nullptr || piece->candy.isProtect || piece->kind->removebyskill != "Y")
        return false;
    return isTakeable(piece->candy.State);
}

// Type 100 of a colour bomb falls outside 1 to 6, so a bomb's cell ends a run of jam.
bool SkillController::isCanLaying(int row, int col) const {
    const CandyObj* piece = pieceAt(row, col);
    if (piece == nullptr || piece->candy.CandyType < 1 || piece->candy.CandyType > 6)
        return false;
    const TopObj* top = scene_.tops().TopAt(row, col);
    return top == nullptr || top->kind->downremove;
}

bool SkillController::onJam(int row, int col) const {
    const BarrierObj* ground = inside(row, col) ? scene_.grib().BarrierArray.get(row, col) : nullptr;
    return ground != nullptr && ground->barrier.Key == kJam;
}

void SkillController::hitChainedTop(int row, int col) {
    if (TopObj* top = inside(row, col) ? scene_.tops().TopAt(row, col) : nullptr;
        top && TopObj::isChained(top->top.Key))
        top->RemoveTopBySuo();
}

// The upper limit is applied before the lower one. With 9 lines, 8 becomes 7 and 0 becomes 1, so
// the lines either side of the centre stay on the board; with 2 lines the lower limit has the last
// word and the answer is 1.
int SkillController::CentreInside(int centre, int size) {
    if (centre >= size - 1)
        centre = size - 2;
    if (centre <= 0)
        centre = 1;
    return centre;
}

std::string SkillController::PlainKey(int colour) {
    if (colour < 1 || colour > 6)
        return {};
    return std::string(1, static_cast<char>('A' + colour - 1));
}

// Books the points with the score and answers the amount that callers add up for their bubble, so
// the booking call and the returned field of a case must be changed together.
int SkillController::pay(Points points) {
    CalcScore& score = scene_.score();
    switch (points) {
    case Points::Line:
        score.SkillKillOneCandy();
        return score.iSkillKillCandy;
    case Points::Area:
        score.KillCandyCombo(score.iSkillKillCandy);
        return score.iSkillKillCandy;
    case Points::Wave:
        score.KillOneCandy();
        return score.iCandyBase;
    case Points::None:
        break;
    }
    return 0;
}

// Expects a piece that the calling blast has already collected and given its RemoveIndex. With a
// colour outside 1 to 6, such as an unresolved -1, a colour bomb keeps its type and the line key
// becomes empty.
int SkillController::take(CandyObj& piece, int colour, bool lineKey, Points points) {
    Candy& candy = piece.candy;
    if (candy.skillType == SkillType::C_SKILL && colour >= 1 && colour <= 6)
        candy.CandyType = colour;
    // A protected piece stays and pays nothing; the delay set while collecting is cleared so that
    // it does not linger on a piece that remains.
    if (candy.isProtect) {
        candy.RemoveIndex = 0;
        return 0;
    }
    // The state, the blast flag and the key are written before Destroy, so they are already in
    // place when the removal starts.
    candy.State = CandyState::NONE;
    candy.isSkillRemove = true;
    if (lineKey)
        piece.removeBySkillKey = PlainKey(colour);
    piece.Destroy();
    return pay(points);
}

void SkillController::bubble(int row, int col, int sum, int colour) {
    scene_.effects().CreateScoreBubble(row, col, sum, colour);
}

// Leaves out the starting cell and only collects; the caller takes the hits afterwards. byDistance
// chooses the delay: with takeable pieces one and three cells away and a gap between them,
// counting gives 1 and 2, distance gives 1 and 3.
void SkillController::walk(int row, int col, int dRow, int dCol, bool stopAtStone, bool byDistance,
                           bool isLaying, std::vector<CandyObj*>& hits) {
    int count = 0;
    // Once cleared, this stays false for the rest of the walk, so jam does not resume behind a
    // cell that cannot take it, even when the blast itself goes on.
    bool jam = isLaying;
    for (int r = row + dRow, c = col + dCol; inside(r, c); r += dRow, c += dCol) {
        // Jam runs along the blast only as far as the cells can take it.
        if (jam && !isCanLaying(r, c))
            jam = false;
        // A cell that cannot be taken does not end the blast: its chained top is hit and the walk
        // moves on to the next cell.
        if (!CheckRemove(r, c)) {
            hitChainedTop(r, c);
            continue;
        }
        CandyObj& piece = *pieceAt(r, c);
        ++count;
        piece.candy.RemoveIndex =
            static_cast<float>(byDistance ? std::max(std::abs(r - row), std::abs(c - col)) : count);
        if (jam)
            piece.candy.islaying = true;
        hits.push_back(&piece);
        // The stone is already among the hits, so it is struck itself while the cells behind it
        // are spared.
        if (stopAtStone && piece.kind->specialtype == kStone)
            break;
    }
}

void SkillController::PDestroyRow(int row, int col, int colour, bool isLaying, bool showImpulse,
                                  bool showscore) {
    line(row, col, colour, isLaying, showImpulse, showscore, true);
}

void SkillController::PDestroyCollumn(int row, int col, int colour, bool isLaying, bool showImpulse,
                                      bool showscore) {
    line(row, col, colour, isLaying, showImpulse, showscore, false);
}

// Shared by row and column blasts; rows picks the direction. It shows the beam, settles the
// colour, collects the hits along both arms and then takes them, adding up the points for the
// bubble.
void SkillController::line(int row, int col, int colour, bool isLaying, bool showImpulse, bool showscore,
                           bool rows) {
    scene_.sounds().play("line_blast", kBlastSoundGap);
    const Vec3 at = GetPositionByRowCol(static_cast<float>(row), static_cast<float>(col));
    if (showImpulse) {
        Node& beam = effect(rows ? "Effect/beam_h/0" : "Effect/beam_v/0", at, 0.4);
        beam.scale = rows ? Vec2{0.2f, 1} : Vec2{1, 0.2f};
        const float reach = static_cast<float>(rows ? scene_.width() : scene_.height());
        // Growing for 0.25 s and fading for 0.15 s fills the 0.4 s the beam node lives; a longer
        // tween needs a longer life in the effect call.
        scene_.tweens().play(
            beam, Tween::of(TweenStep::scaleTo(rows ? Vec2{reach, 1} : Vec2{1, reach}, 0.25, Ease::OutQuad))
                      .then(TweenStep::fade(0, 0.15, Ease::Linear)));
    }
    CandyObj* origin = pieceAt(row, col);
    // An empty or outside origin leaves the colour at -1, and the pieces are then taken with an
    // empty key.
    if (colour == -1 && origin != nullptr)
        colour = origin->candy.CandyType;

    std::vector<CandyObj*> hits;
    // A booster aimed at a plain piece takes that piece first.
    if (origin != nullptr && origin->candy.skillType == SkillType::NONE && CheckRemove(row, col)) {
        // Delay 0 puts the origin ahead of its neighbours, which walk numbers from 1. A special at
        // the origin is not collected here.
        origin->candy.RemoveIndex = 0;
        hits.push_back(origin);
    }
    if (isLaying && origin != nullptr)
        origin->candy.islaying = true;
    // Each arm is numbered and stopped by stones on its own. In a full row of nine, a blast from
    // column 4 gives columns 3 to 0 the delays 1 to 4, and columns 5 to 8 the same.
    if (rows) {
        walk(row, col, 0, -1, true, false, isLaying, hits);
        walk(row, col, 0, 1, true, false, isLaying, hits);
    } else {
        walk(row, col, -1, 0, true, false, isLaying, hits);
        walk(row, col, 1, 0, true, false, isLaying, hits);
    }
    int sum = 0;
    // Taking starts only after both arms are collected, so the removals of this blast cannot
    // change what walk finds.
    for (CandyObj* piece : hits)
        sum += take(*piece, colour, true, Points::Line);
    if (showscore)
        bubble(row, col, sum, colour);
}

// Unlike the line blasts, the rays pass through stones and delay each piece by its distance. The
// origin is neither taken nor marked for jam. The rays share no cell, so no piece is collected
// twice.
void SkillController::PDestroyT(int row, int col, int colour, bool isLaying) {
    CandyObj* origin = pieceAt(row, col);
    if (colour == -1 && origin != nullptr)
        colour = origin->candy.CandyType;
    const Vec3 at = GetPositionByRowCol(static_cast<float>(row), static_cast<float>(col));
    for (float turn : {45.0f, 135.0f}) {
        Node& ray = effect("Effect/ray/0", at, 0.4);
        ray.rotation = turn;
        scene_.tweens().play(ray, Tween::of(TweenStep::fade(0, 0.4, Ease::InQuad)));
    }
    std::vector<CandyObj*> hits;
    static constexpr int kDiagonals[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (const auto& d : kDiagonals)
        walk(row, col, d[0], d[1], false, true, isLaying, hits);
    int sum = 0;
    for (CandyObj* piece : hits)
        sum += take(*piece, colour, true, Points::Line);
    bubble(row, col, sum, colour);
}

void SkillController::PlayComposeEffect(int row, int col) {
    Node& sparkle = effect("Effect/sparkle/0",
                           GetPositionByRowCol(static_cast<float>(row), static_cast<float>(col)), 0.4);
    scene_.tweens().play(
        sparkle,
        Tween::of(TweenStep::scaleTo(1.4f, 0.4, Ease::OutQuad)).join(TweenStep::fade(0, 0.4, Ease::InQuad)));
}

// The layer owns the node, and the returned reference is good only until the given seconds have
// passed. Callers start their tweens at once and keep them within that time.
Node& SkillController::effect(const std::string& picture, Vec3 at, double seconds) {
    Node& node = layer_.createChild("Effect");
    node.picture = picture;
    node.position = at;
    sequences_.start(dropLater(&node, seconds));
    return node;
}

// Nothing else may destroy the node during the wait, because the pointer is used again afterwards
// without a check.
Sequence SkillController::dropLater(Node* node, double seconds) {
    co_await Wait{seconds};
    layer_.destroyChild(*node);
}

} // namespace sl
