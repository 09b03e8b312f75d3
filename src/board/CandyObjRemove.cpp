// Taking a piece off the board: its removal kinds, the hits on its own cell's layers, the jam it
// leaves, the multi-level replacement and the timed removal that reports it to the goals.
#include "board/BarrierObj.h"
#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/BoardSounds.h"
#include "board/CalcScore.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/EffectSpawner.h"
#include "board/GameLogic.h"
#include "board/GribSpawner.h"
#include "board/JamKey.h"
#include "board/PassLevel.h"
#include "board/RemoveControlle.h"
#include "board/SkillController.h"
#include "board/TopSpawner.h"
#include "platform/ClipTable.h"
#include "platform/Node.h"

namespace sl {

namespace {

constexpr const char* kRemoveClip = "remove";
constexpr const char* kLateSound = "cake_1";
constexpr double kLateSoundDelay = 0.3;
constexpr const char* kChocolate = "GD";

} // namespace

void CandyObj::Destroy() {
    if (candy.State == CandyState::REMOVING || candy.State == CandyState::REMOVEEND) {
        candy.RemoveIndex = 0;
        return;
    }
    scene_.effects().HideTips(*this);
    const std::string& special = kind->specialtype;
    if (special == "200") {
        // The jar is never removed: a line blast through it drops its colour in.
        if (candy.isSkillRemove && !removeBySkillKey.empty())
            AddCandyFM(removeBySkillKey);
        candy.isSkillRemove = false;
        candy.isSkillRemoveC = false;
        removeBySkillKey.clear();
        candy.State = CandyState::NONE;
        return;
    }
    if (special == "202") {
        AddCandyFSQ();
        return;
    }
    if (special == "208") {
        AddJNFSQ();
        return;
    }
    if (special == "205") {
        qingPing();
        candy.State = CandyState::NONE;
        return;
    }
    if (special == "203")
        scene_.remove().isJelly = false;

    scene_.passLevel().ResetNowbCheckTipTime();
    candy.State = CandyState::REMOVING;
    candy.isCanTouchMove = false;
    if (!kind->sound.empty() && (!candy.isSkillRemove || candy.isSkillRemoveC)) {
        if (kind->sound == kLateSound)
            scene_.remove().PlayLater(kind->sound, kLateSoundDelay);
        else
            scene_.sounds().play(kind->sound, 0);
    }
    if (candy.isPostMergeCandy && !candy.isSkillRemove) {
        // The middle of a plain three shows its line's points, raised by the cascade level.
        const CalcScore& score = scene_.score();
        const int points = score._iCombo < 2 ? candy.imergeScore : score.GetComboScore(candy.imergeScore);
        scene_.effects().CreateScoreBubble(candy.Position.r(), candy.Position.c(), points, candy.CandyType);
    }
    // The line's points belong to this removal alone: a piece its lock keeps must not pay them again
    // when a later line, where it is no middle, takes it.
    candy.isPostMergeCandy = false;
    candy.imergeScore = 0;
    checkNearbyRemove();
    if (candy.State == CandyState::NONE)
        return; // a top layer took the hit in its place

    const int row = candy.Position.r(), col = candy.Position.c();
    if (!kind->nextlevel.empty()) {
        candy.islaying = false;
        if (!candy.isRemoveMove)
            scene_.logic().removeObj(GameLogic::kPiece, *this, candy.Key);
        PlayRemoveAnimation();
        // The next level stands on the cell at once; this one finishes its animation off the grid.
        scene_.candies().ReplaceWithNextLevel(*this, kind->nextlevel);
        return;
    }
    if (candy.islaying && scene_.grib().BarrierArray.get(row, col) == nullptr)
        scene_.grib().NewBarrier(row, col, kJam);
    sequences_.start(RemoveSequence());
}

Sequence CandyObj::RemoveSequence() {
    candy.State = CandyState::REMOVING;
    co_await Wait{scene_.clipTable().removeDelay(candy.Key) * candy.RemoveIndex};
    candy.RemoveIndex = 1;
    if (candy.skillType == SkillType::C_C_SKILL) {
        scene_.skills().PlayDoubleBombEffect(candy.Position.r(), candy.Position.c());
        co_await Wait{kDoubleBombWait};
    }
    scene_.logic().removeObj(GameLogic::kPiece, *this, candy.Key);
    if (!candy.isSkillRemove)
        scene_.remove().CheckCandyGroundRemove(*this);
    CheckRemoveTop();
    bool fired = false;
    if (candy.skillType != SkillType::NONE && !candy.isRemoveMove)
        fired = RemoveSkill();
    if (!fired && !candy.isRemoveMove)
        scene_.effects().PieceBurst(candy.Position.r(), candy.Position.c(), candy.CandyType);
    if (!fired) {
        if (candy.Key == kChocolate) {
            // Chocolate splashes as it goes.
            Node& splash = node.createChild("Jelly");
            splash.picture = "Effect/jelly/0";
        }
        PlayRemoveAnimation();
    }
}

void CandyObj::PlayRemoveAnimation() {
    move_.kill();
    ClipCallbacks done;
    done.onComplete = [this] { scene_.candies().ReturnToPool(*this); };
    clips_.play(kRemoveClip, ClipLoop::Once, std::move(done));
}

void CandyObj::checkNearbyRemove() {
    const int row = candy.Position.r(), col = candy.Position.c();
    if (TopObj* top = scene_.tops().TopAt(row, col)) {
        if (!top->kind->downremove && !candy.isRemoveMove) {
            top->CheckRemove();
            // The top took the hit: the piece stays, whole and touchable.
            candy.State = CandyState::NONE;
            candy.isCanTouchMove = true;
            node.scale = {1, 1};
            return;
        }
        if (top->kind->downremove)
            top->CheckRemove();
    }
    if (kind->effectsub == "Y")
        if (BarrierObj* ground = scene_.grib().BarrierArray.get(row, col); ground && ground->kind->iseffect)
            ground->CheckRemove();
}

} // namespace sl
