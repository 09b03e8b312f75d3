// The swap rules of the piece grid: picking the piece under the finger, judging a swap, carrying it
// out and handing the swapped pair to match resolution.
#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/BoardSounds.h"
#include "board/BoardSpace.h"
#include "board/CandySpawner.h"
#include "board/GameLogic.h"
#include "board/RemoveControlle.h"
#include "data/DataManager.h"
#include "platform/Camera.h"
#include "platform/Node.h"

#include <cmath>

namespace sl {

namespace {

bool isColourBomb(const CandyObj& piece) {
    return piece.candy.skillType == SkillType::C_SKILL;
}

} // namespace

CandyObj* CandySpawner::Find(const PieceRef& ref) const {
    if (!ref)
        return nullptr;
    if (CandyObj* there = CandyAt(ref.cell.r(), ref.cell.c()); there && there->serial == ref.serial)
        return there;
    // It moved (a fall, a swap): look for it by its number.
    CandyObj* found = nullptr;
    CandyObjArray.forEach([&](CandyObj& piece) {
        if (piece.serial == ref.serial)
            found = &piece;
    });
    return found;
}

CandyObj* CandySpawner::CandyTouchChecker(Vec2 screenPoint) const {
    const Vec3 world = scene_.camera().screenToWorld(screenPoint);
    const Vec3 local = scene_.root().worldToLocal(world);
    // A piece's collision area is its cell: the square of one cell size round the cell's centre.
    const int col = static_cast<int>(std::floor(local.x / DataManager::CandySzie + 0.5f));
    const int row = static_cast<int>(std::floor(local.y / DataManager::CandySzie + 0.5f));
    CandyObj* piece = CandyAt(row, col);
    return piece != nullptr && piece->candy.isCanTouchMove ? piece : nullptr;
}

bool CandySpawner::DistanceChecker(const CandyObj& a, const CandyObj& b) const {
    const float dRow = a.candy.Position.row - b.candy.Position.row;
    const float dCol = a.candy.Position.col - b.candy.Position.col;
    return std::sqrt(dRow * dRow + dCol * dCol) <= 1.0f;
}

void CandySpawner::SwapCandyPosition(CandyObj& a, CandyObj& b) {
    const Position pa = a.candy.Position, pb = b.candy.Position;
    std::unique_ptr<CandyObj> first = CandyObjArray.take(pa.r(), pa.c());
    std::unique_ptr<CandyObj> second = CandyObjArray.take(pb.r(), pb.c());
    CandyObjArray.put(pa.r(), pa.c(), std::move(second));
    CandyObjArray.put(pb.r(), pb.c(), std::move(first));
    a.candy.Position = pb;
    b.candy.Position = pa;
}

bool CandySpawner::CheckSkillType(const CandyObj& piece, SkillType kind) const {
    return piece.candy.skillType == kind;
}

bool CandySpawner::CheckSkillHV(const CandyObj& piece) const {
    return CheckSkillType(piece, SkillType::H_SKILL) || CheckSkillType(piece, SkillType::V_SKILL);
}

bool CandySpawner::CheckCanRemvoe(CandyObj& a, const CandyObj& b) const {
    const Position cell = b.candy.Position;
    const int colour = a.candy.CandyType;
    const std::vector<CandyObj*> vertical = a.GetCollumn(cell, colour, nullptr);
    const std::vector<CandyObj*> horizontal = a.GetRow(cell, colour, nullptr);
    // Pieces of specialtype "100" make a line only with at least one ordinary piece, so a run of
    // nothing but them counts only when a itself is ordinary.
    auto counts = [&](const std::vector<CandyObj*>& run) {
        if (run.size() < 2)
            return false;
        if (!a.kind->pairsOnlyWithOrdinary)
            return true;
        for (const CandyObj* piece : run)
            if (!piece->kind->pairsOnlyWithOrdinary)
                return true;
        return false;
    };
    return counts(vertical) || counts(horizontal);
}

void CandySpawner::ClearisQingpingList() {
    CandyObjArray.forEach([](CandyObj& piece) {
        if (piece.candy.Key == "QP")
            piece.isQingpingList = {};
    });
}

void CandySpawner::ExchangePlaces(CandyObj& a, CandyObj& b) {
    const Vec3 aCell = GetPositionByRowCol(a.candy.Position.row, a.candy.Position.col);
    const Vec3 bCell = GetPositionByRowCol(b.candy.Position.row, b.candy.Position.col);
    a.MoveTo(bCell);
    b.MoveTo(aCell);
    SwapCandyPosition(a, b);
}

bool CandySpawner::RuleChecker(CandyObj& a, CandyObj& b) {
    DataManager& data = scene_.data();
    ClearisQingpingList();
    a.candy.isSelect = true;
    b.candy.isSelect = false;

    // The pieces each would join on the other's cell, with itself.
    auto joined = [](CandyObj& piece, const CandyObj& other) {
        const std::size_t column =
            piece.GetCollumn(other.candy.Position, piece.candy.CandyType, nullptr).size();
        const std::size_t row = piece.GetRow(other.candy.Position, piece.candy.CandyType, nullptr).size();
        return column + row + 1;
    };
    const std::size_t listA = joined(a, b);
    const std::size_t listB = joined(b, a);

    isSwitch = false;
    if (data.isPlayDebug || (data.isPanda && data.iPandaCount == 1)) {
        // A free exchange: no line needed, no move charged.
        ExchangePlaces(a, b);
        return false;
    }
    if (data.iPandaCount == 2)
        data.iPandaCount = 0;

    if ((isColourBomb(a) && !isColourBomb(b) && b.candy.CandyType > 6) ||
        (isColourBomb(b) && !isColourBomb(a) && a.candy.CandyType > 6)) {
        a.SetBackAnimation(b);
        b.SetBackAnimation(a);
        return false;
    }
    if (SkillSwitch(a, b))
        return true;
    if (CheckCanRemvoe(a, b) || CheckCanRemvoe(b, a)) {
        scene_.remove().isChange = true;
        ExchangePlaces(a, b);
        sequences_.start(CandyProcess(listA, listB, a.ref(), b.ref()));
        isSwitch = true;
        return true;
    }
    scene_.sounds().play("switch_sound_2", 0);
    a.SetBackAnimation(b);
    b.SetBackAnimation(a);
    return false;
}

Sequence CandySpawner::CandyProcess(std::size_t listA, std::size_t listB, PieceRef a, PieceRef b) {
    const CandyObj* first = Find(a);
    const CandyObj* timing = first ? first : Find(b);
    const float speed = timing ? timing->Speed() : CandyObj::kSpeedStyle1;
    co_await Wait{DataManager::CandySzie / speed - 0.02};

    RemoveControlle& remove = scene_.remove();
    auto standing = [&](const PieceRef& ref) -> CandyObj* {
        CandyObj* piece = Find(ref);
        if (piece == nullptr)
            return nullptr;
        const CandyState state = piece->candy.State;
        return state == CandyState::REMOVING || state == CandyState::REMOVEEND ? nullptr : piece;
    };
    if (standing(a) && standing(b)) {
        if (listA > 1)
            remove.CheckObj(*standing(a));
        // Resolving a may already have taken b.
        if (CandyObj* second = standing(b); second && listB > 1)
            remove.CheckObj(*second);
    }
    // Cleared whatever became of the pair, or match resolution would wait for ever.
    remove.isChange = false;
    remove.isJelly = true;
}

} // namespace sl
