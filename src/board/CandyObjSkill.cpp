// A piece as a special: turning it into one, its looks, setting it off, and the square special's
// self-destruct.
#include "board/BarrierObj.h"
#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/BoardSounds.h"
#include "board/BoardSpace.h"
#include "board/CalcScore.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/EffectSpawner.h"
#include "board/GameLogic.h"
#include "board/GribSpawner.h"
#include "board/JamKey.h"
#include "board/RemoveControlle.h"
#include "board/SkillController.h"
#include "data/DataManager.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "platform/TweenRunner.h"

namespace sl {

namespace {

constexpr const char* kAura = "Aura";
constexpr const char* kColourBombKey = "G";
// Only C_SKILL takes this CandyType. X_5_SKILL and C_5_SKILL share the "G" key but keep the type
// of their old colour, which RemoveSkill later hands to the blast.
constexpr int kColourBombType = 100;
// The goal-report mark of a new special is cleared this much later, so its own removal counts again.
constexpr double kFlyMarkClear = 0.1;
// The square special shakes this long, then waits for the board to stop moving, polling.
constexpr double kSquareShake = 1.0;
constexpr double kSquarePoll = 0.2;
// Sounds the blasts start, and how close a repeat may follow.
constexpr int kBlastSoundGap = 301;
constexpr int kWccGap = 1001;

} // namespace

// Looks the aura up by name, so a call on a piece without one does nothing.
void CandyObj::HideSkillDecorations() {
    if (Node* aura = node.findChild(kAura))
        node.destroyChild(*aura);
}

// Hides first so that a repeated call leaves one aura, not a stack of them. It reads
// candy.skillType, so the caller has to set the type before calling.
void CandyObj::ShowSkillDecorations() {
    HideSkillDecorations();
    if (candy.skillType != SkillType::C_SKILL)
        return;
    // The colour bomb's rotating aura.
    Node& aura = node.createChild(kAura);
    aura.picture = "Effect/light/0";
    aura.sortingOrder = -1;
    scene_.tweens().play(aura,
                         Tween::of(TweenStep::rotateBy(-360, 3, Ease::Linear)).loops(-1, LoopMode::Continue));
}

// Turns the piece into a special where it stands. Steps that need the old colour, such as the
// score bubble, come first, since a colour bomb then overwrites CandyType and Key. isOver selects
// iSurplusMoveNumber instead of iCreateSkill as the score, isCheckNearbyRemove makes the creation
// act as a removal, and isAddtarget on its own makes the goals count only a piece that newly gets
// the key "G".
void CandyObj::ChangeToSkill(SkillType skillType, bool isCheckNearbyRemove, bool isOver, bool isAddtarget) {
    const int row = candy.Position.r(), col = candy.Position.c();
    const BoardKinds& kinds = scene_.kinds();
    // Mood candies become specials of their plain colour.
    if (kind->specialtype == "300") {
        // Key and kind change as a pair, and before previousKey is taken below, so the goals see
        // the plain colour rather than the mood key.
        candy.Key = SkillController::PlainKey(candy.CandyType);
        kind = &kinds.obj(candy.Key);
    }
    // A piece flagged islaying puts jam on its cell only where no barrier stands yet; an existing
    // one is kept.
    if (candy.islaying && scene_.grib().BarrierArray.get(row, col) == nullptr)
        scene_.grib().NewBarrier(row, col, kJam);

    HideSkillDecorations();
    const CalcScore& score = scene_.score();
    scene_.effects().CreateScoreBubble(row, col, isOver ? score.iSurplusMoveNumber : score.iCreateSkill,
                                       candy.CandyType);
    if (isCheckNearbyRemove) {
        // A creation point counts as removed for its cell and its neighbours.
        scene_.remove().CheckCandyGroundRemove(*this);
        checkNearbyRemove();
    }
    CheckRemoveTop();

    BoardSounds& sounds = scene_.sounds();
    if (skillType == SkillType::C_SKILL)
        sounds.play("candy_compose_c", 0);
    else if (skillType == SkillType::L_SKILL)
        sounds.play("wcc", kWccGap);
    else
        sounds.play(isOver ? "candy_count" : "striped_created", 0);
    scene_.skills().PlayComposeEffect(row, col);

    // Saved because a colour bomb loses its colour here: a piece "A" turned into C_SKILL ends with
    // Key "G" and CandyType 100, and the goal count below still needs "A".
    const std::string previousKey = candy.Key;
    if (skillType == SkillType::C_SKILL) {
        candy.CandyType = kColourBombType;
        candy.Key = kColourBombKey;
        kind = &kinds.obj(candy.Key);
    } else if (skillType == SkillType::X_5_SKILL || skillType == SkillType::C_5_SKILL) {
        candy.Key = kColourBombKey;
        kind = &kinds.obj(candy.Key);
    }
    candy.skillType = skillType;
    candy.nowSkillType = skillType;
    // The first child carries the piece's picture. The old aura was taken away above, so it cannot
    // be the one repainted.
    if (!node.children().empty())
        node.children().front()->picture = PictureName(candy.Key, skillType);
    ShowSkillDecorations();

    // A special made from a match counts as one removed piece of its colour, a colour bomb too.
    GameLogic& logic = scene_.logic();
    // A piece whose Key was "G" already fails the last test and falls to the second branch, where
    // it counts as "G" if isCheckNearbyRemove is set. With only isAddtarget set, a piece that
    // keeps its colour key is not counted at all.
    if ((isAddtarget || isCheckNearbyRemove) && candy.Key == kColourBombKey && previousKey != kColourBombKey)
        logic.removeObj(GameLogic::kPiece, *this, previousKey);
    else if (isCheckNearbyRemove)
        logic.removeObj(GameLogic::kPiece, *this, candy.Key);

    // The square special leaves early: its sequence puts the piece in WAITREMOVE, and the reset to
    // NONE below would work against that.
    if (skillType == SkillType::F_SKILL) {
        sequences_.start(SquareSelfDestruct());
        return;
    }
    candy.State = CandyState::NONE;
    if (isFly)
        sequences_.start(ClearFlyMarkLater());
}

Sequence CandyObj::ClearFlyMarkLater() {
    co_await Wait{kFlyMarkClear};
    isFly = false;
}

Sequence CandyObj::SquareSelfDestruct() {
    // WAITREMOVE is neither MOVE nor MOVING, so the piece does not hold up its own wait below.
    candy.State = CandyState::WAITREMOVE;
    candy.isCanTouchMove = false;
    // One swing lasts 0.05 + 0.1 + 0.05 = 0.2 and repeats until killed, so it goes on through the
    // polling as well as the first wait.
    TweenHandle shake = scene_.tweens().play(node, Tween::of(TweenStep::rotate(8, 0.05, Ease::Linear))
                                                       .then(TweenStep::rotate(-8, 0.1, Ease::Linear))
                                                       .then(TweenStep::rotate(0, 0.05, Ease::Linear))
                                                       .loops(-1));
    co_await Wait{kSquareShake};
    const CandySpawner& candies = scene_.candies();
    co_await PollUntil{kSquarePoll, [&candies] {
                           bool moving = false;
                           candies.CandyObjArray.forEach([&](const CandyObj& piece) {
                               moving = moving || piece.candy.State == CandyState::MOVE ||
                                        piece.candy.State == CandyState::MOVING;
                           });
                           return !moving;
                       }};
    shake.kill();
    // The kill can come in mid-swing, so the node is set upright by hand before the removal.
    node.rotation = 0;
    Destroy();
}

// Sets off the piece's blast. The answer is true when PDestroyC will take the piece itself and
// false otherwise, also when there is no special or isUseSkill is off; in those two cases nothing
// is played or destroyed.
bool CandyObj::RemoveSkill() {
    const SkillType skill = candy.skillType;
    if (skill == SkillType::NONE || !candy.isUseSkill)
        return false;
    SkillController& skills = scene_.skills();
    BoardSounds& sounds = scene_.sounds();
    DataManager& data = scene_.data();
    const int row = candy.Position.r(), col = candy.Position.c();
    const int colour = candy.CandyType;
    const BarrierObj* ground = scene_.grib().BarrierArray.get(row, col);
    // A cell without a barrier gives false. The flag is read before the blasts start, as they can
    // change what lies on the cell.
    const bool jam = ground != nullptr && ground->barrier.Key == kJam;
    scene_.effects().SpecialBurst(row, col, colour);
    switch (skill) {
    case SkillType::H_SKILL:
        skills.PDestroyRow(row, col, colour, jam, true, true);
        break;
    case SkillType::V_SKILL:
        skills.PDestroyCollumn(row, col, colour, jam, true, true);
        break;
    case SkillType::T_SKILL:
        sounds.play("striped_cross_1", kBlastSoundGap);
        skills.PDestroyT(row, col, colour, jam);
        break;
    case SkillType::L_SKILL:
        sounds.play("wrapped_explosion", kBlastSoundGap);
        skills.PDestroyL(row, col, colour, jam);
        break;
    // Built from the single blasts: a row and a column here, and METER_SKILL adds the T blast to
    // the same two.
    case SkillType::CROSS_SKILL:
        skills.PDestroyRow(row, col, colour, jam, true, true);
        skills.PDestroyCollumn(row, col, colour, jam, true, true);
        data.SetChallenge("skill", 1);
        break;
    case SkillType::METER_SKILL:
        skills.PDestroyRow(row, col, colour, jam, true, true);
        skills.PDestroyCollumn(row, col, colour, jam, true, true);
        skills.PDestroyT(row, col, colour, jam);
        data.SetChallenge("skill", 1);
        break;
    case SkillType::H3_SKILL:
        sounds.play("line_blast", kBlastSoundGap);
        skills.PDestroy3H(row, col, colour, jam);
        data.SetChallenge("skill", 1);
        break;
    case SkillType::V3_SKILL:
        skills.PDestroy3V(row, col, colour, jam);
        data.SetChallenge("skill", 1);
        break;
    case SkillType::CROSS_H3_SKILL:
        skills.PDestroy3HV(row, col, colour, jam);
        data.SetChallenge("skill", 1);
        break;
    case SkillType::X_5_SKILL:
        sounds.play("skill_x", 0);
        skills.PDestroySmallX(row, col, colour, jam);
        data.SetChallenge("skill", 1);
        break;
    case SkillType::C_5_SKILL:
        sounds.play("skill_x", 0);
        skills.PDestroyCL(row, col, colour, jam);
        data.SetChallenge("skill", 1);
        break;
    // Same sound and blast as C_5_SKILL, but without the entry for the "skill" challenge.
    case SkillType::F_SKILL:
        sounds.play("skill_x", 0);
        skills.PDestroyCL(row, col, colour, jam);
        break;
    case SkillType::C_C_SKILL:
        skills.PDestroyCC(row, col, jam);
        break;
    // These four share one blast, so skill is passed along to tell them apart.
    case SkillType::C_SKILL:
    case SkillType::RANDOM_C_H_V_SKILL:
    case SkillType::T_C_SKILL:
    case SkillType::L_C_SKILL:
        // The bomb's blast takes the bomb itself at its end.
        sounds.play("skill_c_match", 0);
        skills.PDestroyC(row, col, colour, skill, jam);
        return true;
    case SkillType::NONE:
        break;
    }
    // Clears the type so that a second call on the same piece stops at the first test instead of
    // blasting again. The bombs return above and keep theirs.
    candy.skillType = SkillType::NONE;
    return false;
}

} // namespace sl
