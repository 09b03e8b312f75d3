/*
 * Carries one piece's rule record and its picture through life on the board. InitCandyObj fills a
 * new or pooled object, DropTo, DropTo5 and MoveOnBelt take it to another cell, and Recycle hides
 * it for reuse. A move updates the grid first and lets the node follow by tween, so the rules
 * already see the new cell while the picture is under way. The state is MOVING meanwhile; DropTo
 * hands over to DropEnd and, when the landing bounce plays, to Landed, which brings it back to
 * NONE.
 */
#include "board/CandyObj.h"

#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/BoardSounds.h"
#include "board/BoardSpace.h"
#include "board/CandySpawner.h"
#include "board/PassLevel.h"
#include "board/TopSpawner.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "platform/TweenRunner.h"

#include <charconv>
#include <cmath>

namespace sl {

namespace {

// Matched by name, so the two enums need not share numbers. InitCandyObj casts a plain int to get
// here, and a value without a case becomes NONE.
SkillType skillOf(CreateSkillType created) {
    switch (created) {
    case CreateSkillType::H_SKILL:
        return SkillType::H_SKILL;
    case CreateSkillType::V_SKILL:
        return SkillType::V_SKILL;
    case CreateSkillType::L_SKILL:
        return SkillType::L_SKILL;
    case CreateSkillType::T_SKILL:
        return SkillType::T_SKILL;
    case CreateSkillType::C_SKILL:
        return SkillType::C_SKILL;
    default:
        return SkillType::NONE;
    }
}

float distance(Vec3 a, Vec3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Where the picture sits inside its piece: a 2×2 piece is drawn over the block it covers, which
// reaches right and down from its anchor cell.
Vec3 shapeOffset(int shape) {
    if (shape == 4)
        return {DataManager::CandySzie / 2, -DataManager::CandySzie / 2, 0};
    return {};
}

} // namespace

CandyObj::CandyObj(BoardScene& scene, Node& layer)
    : node(layer.createChild("Candy")), scene_(scene), layer_(layer),
      clips_(scene.clipRunner(), scene.clipTable(), kFigure), sequences_(scene.sequenceRunner()) {
    clips_.attach(&node);
}

// The clips let go of the node before it is destroyed, so they are not left pointing at it.
CandyObj::~CandyObj() {
    clips_.attach(nullptr);
    layer_.destroyChild(node);
}

// Everything running is stopped before the state is set, so REMOVEEND is the last word. The node
// stays alive but hidden until InitCandyObj shows it again.
void CandyObj::Recycle() {
    sequences_.stopAll();
    scene_.tweens().kill(node);
    clips_.stop();
    HideSkillDecorations();
    candy.State = CandyState::REMOVEEND;
    node.visible = false;
}

void CandyObj::InitCandyObj(int row, int col, const std::string& key, int iCreateSkillType,
                            const std::string& _index) {
    candy = Candy{};
    // A piece from the pool shows nothing of its last life.
    node.visible = true;
    node.scale = {1, 1};
    node.alpha = 1;
    node.rotation = 0;
    node.clip.clear();
    node.clipProgress = 0;
    move_ = {};
    candy.Key = key;
    candy.Position = {static_cast<float>(row), static_cast<float>(col)};
    node.position = GetPositionByRowCol(static_cast<float>(row), static_cast<float>(col));
    const SkillType skill = skillOf(static_cast<CreateSkillType>(iCreateSkillType));
    // The colour bomb has no colour: its key is replaced whatever was passed in, and this must
    // happen before the lookup so that kind points to the "G" row.
    if (skill == SkillType::C_SKILL)
        candy.Key = "G";
    kind = &scene_.kinds().obj(candy.Key);
    candy.CandyType = skill == SkillType::C_SKILL ? 100 : kind->candyType;
    candy.skillType = skill;
    candy.nowSkillType = skill;
    isQingpingList = {};
    isQingping = {};
    iFsqCount = 0;
    isFSQReady = false;
    isFSQShooting = false;
    jarKey.clear();
    isFly = false;
    isUseQP = false;
    issuoding = false;
    removeBySkillKey.clear();
    isHighFall = false;
    highShaking_ = false;
    fouronShaking_ = false;
    // Set to 0 first because from_chars leaves the value alone when the text does not start with a
    // number: "2" gives 2, an empty text 0.
    index = 0;
    std::from_chars(_index.data(), _index.data() + _index.size(), index);
    // Needs Key, skillType and kind, all set above.
    showPicture(_index);
    ShowSkillDecorations();
}

void CandyObj::showPicture(const std::string& partIndex) {
    // The picture node is made once and reused in later lives of the object.
    Node& picture = node.children().empty() ? node.createChild("Picture") : *node.children().front();
    picture.picture = PictureName(candy.Key, candy.skillType);
    picture.position = shapeOffset(kind->shape);
    // A covered part of a multi-cell piece stands in the grid but only the part "0" is drawn.
    picture.visible = partIndex == "0";
    // The jar's content and the wheel's segments are added as they fill.
    ResetFigure();
}

// Key "3" without a special gives "Candy/3"; a colour bomb looks the same for any key.
std::string CandyObj::PictureName(const std::string& key, SkillType skill) {
    // The art room's names: each special kind has its own look on its colour.
    if (skill == SkillType::NONE)
        return "Candy/" + key;
    if (skill == SkillType::C_SKILL)
        return "Candy/G";
    return "Candy/" + key + "/skill/" + std::to_string(static_cast<int>(skill));
}

// Sorts a distance into classes 1 to 9. A value on a limit belongs to the next class: 2.9 is class
// 3, while 3 and 3.2 are class 4.
int CandyObj::FallClass(float d) {
    static constexpr float kLimits[] = {1, 2, 3, 3.5f, 4, 5, 5.5f, 6.5f};
    int n = 1;
    for (float limit : kLimits) {
        if (d < limit)
            return n;
        ++n;
    }
    return 9;
}

// A straight fall depends on the class and not the exact distance: class 4 takes 2 × 0.26 × 0.9 =
// 0.468. Slides grow in line with the distance, and those whose scaled distance is below 0.84 take
// a fifth longer. Other types ignore d.
double CandyObj::DropDuration(int type, float d) {
    switch (type) {
    case kStraight:
        return std::sqrt(static_cast<double>(FallClass(d))) * 0.26 * 0.9;
    case kSlide: {
        const double dd = 1.05 * d;
        return dd * 0.14 * 0.9 * (dd < 0.84 ? 1.2 : 1.0);
    }
    case kSlideRefill: {
        const double dd = 0.9 * d;
        return dd * 0.18 * 0.9 * (dd < 0.84 ? 1.2 : 1.0);
    }
    default:
        return 0.1207;
    }
}

// x is the row and y the column of the target cell.
void CandyObj::DropTo(int x, int y, int type, int /*type2*/) {
    // Slides do not count as falls, so the caller has to set binclinedDrop before this call;
    // DropEnd clears it.
    if (!candy.binclinedDrop) {
        candy.iDropCount += 1;
        if (candy.iDropCount > 3)
            candy.iDropCount = 1;
    }
    candy.State = CandyState::MOVE;
    // Not to be dragged while it falls; the landing gives it back.
    candy.isCanTouchMove = false;
    scene_.candies().MoveInGrid(*this, x, y);

    const Vec3 target = GetPositionByRowCol(static_cast<float>(x), static_cast<float>(y));
    // Under a portal exit the picture starts one row above its cell, so it drops in from there
    // instead of crossing the board. The distance is measured after this shift and is therefore a
    // single cell.
    if (const TopObj* top = scene_.tops().TopAt(x, y); top && top->top.Key == "O")
        node.position = GetPositionByRowCol(static_cast<float>(x + 1), static_cast<float>(y));
    const float d = distance(node.position, target);
    // Class 6 begins at a distance of 4. Once the level is won, no fall counts as high.
    isHighFall = FallClass(d) >= 6 && !(scene_.passLevel().present && scene_.passLevel().isWinFlag);

    // A new fall can begin during the last landing's bounce. Its clip has to stop first, since
    // Landed would turn the new MOVING into NONE in mid-fall.
    move_.kill();
    clips_.stop();
    highShaking_ = false;
    candy.isShake = false;
    // The piece is on its way from now until the picture arrives.
    candy.State = CandyState::MOVING;
    const Ease curve = type == kStraight ? Ease::InSine : Ease::Linear;
    Tween fall = Tween::of(TweenStep::move(target, DropDuration(type, d), curve));
    fall.onComplete([this] { DropEnd(); });
    move_ = scene_.tweens().play(node, std::move(fall));
}

void CandyObj::DropEnd() {
    if (candy.iDropCount > 3)
        candy.iDropCount = 3;
    scene_.sounds().play("candy_fall4", 500);
    candy.isCanTouchMove = true;
    candy.isShake = false;
    // The slide is over; the next fall counts again.
    candy.binclinedDrop = false;
    // On a portal entrance or exit the bounce is skipped, so the piece is at rest at once.
    if (const TopObj* top = scene_.tops().TopAt(candy.Position.r(), candy.Position.c());
        top && (top->top.Key == "I" || top->top.Key == "O"))
        candy.PlayMoveEndAnim = false;
    if (!candy.PlayMoveEndAnim) {
        candy.State = CandyState::NONE;
    } else {
        // The state stays MOVING during the bounce; Landed ends it.
        candy.isShake = true;
        highShaking_ = isHighFall;
        ClipCallbacks done;
        done.onComplete = [this] { Landed(); };
        clips_.play(isHighFall ? kHighLandClip : kLandClip, ClipLoop::Once, std::move(done));
    }
    isHighFall = false;
    // Switching the bounce off lasts for one landing.
    candy.PlayMoveEndAnim = true;
}

void CandyObj::Landed() {
    candy.isShake = false;
    highShaking_ = false;
    // A state set by others during the bounce, such as REMOVE, must survive, so just MOVING is
    // cleared.
    if (candy.State == CandyState::MOVING)
        candy.State = CandyState::NONE;
}

// Each leg takes 0.1207 whatever its length, so two waypoints and the target make 0.3621; with no
// waypoints the piece goes straight to the target. It ends without DropEnd, so there is no landing
// sound or bounce.
void CandyObj::DropTo5(int x, int y, const std::vector<Vec3>& waypoints) {
    candy.State = CandyState::MOVE;
    scene_.candies().MoveInGrid(*this, x, y);
    move_.kill();
    candy.State = CandyState::MOVING;
    Tween path;
    for (const Vec3& point : waypoints)
        path.then(TweenStep::move(point, DropDuration(kDoor, 0), Ease::Linear));
    path.then(TweenStep::move(GetPositionByRowCol(static_cast<float>(x), static_cast<float>(y)),
                              DropDuration(kDoor, 0), Ease::Linear));
    path.onComplete([this] {
        if (candy.State == CandyState::MOVING)
            candy.State = CandyState::NONE;
    });
    move_ = scene_.tweens().play(node, std::move(path));
}

void CandyObj::MoveOnBelt(int x, int y, bool jump) {
    static constexpr double kBeltStep = 0.3;
    scene_.candies().MoveInGrid(*this, x, y);
    move_.kill();
    const Vec3 target = GetPositionByRowCol(static_cast<float>(x), static_cast<float>(y));
    // On a jump the node is already at its target, yet the tween still runs its 0.3, so the piece
    // stays MOVING as long as those that travel.
    if (jump)
        node.position = target;
    candy.State = CandyState::MOVING;
    move_ = scene_.tweens().play(
        node, Tween::of(TweenStep::move(target, kBeltStep, Ease::Linear)).onComplete([this] {
            if (candy.State == CandyState::MOVING)
                candy.State = CandyState::NONE;
        }));
}

} // namespace sl
