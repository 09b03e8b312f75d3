/*
 * Publishes the current level controller through the static action pointer and answers questions
 * about the board by asking the scene or scanning its pieces afresh on each call, with no result
 * kept between calls.
 */
#include "board/PassLevel.h"

#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/CandySpawner.h"

namespace sl {

PassLevel::PassLevel(BoardScene& board) : board_(board) {
    action = this;
}

PassLevel::~PassLevel() {
    // If a newer instance has already taken over action, its pointer must stay in place.
    if (action == this)
        action = nullptr;
}

void PassLevel::MarkLevelStarted() {
    present = true;
    isStartGame = true;
    isLevelStart = true;
}

bool PassLevel::isCanUseSkill(bool isCheckShake) const {
    return board_.isCanUseSkill(isCheckShake);
}

std::vector<CandyObj*> PassLevel::whiteList(bool withoutYellow) const {
    std::vector<CandyObj*> cells;
    const CandySpawner& candies = board_.candies();
    for (int row = 0; row < board_.height(); ++row) {
        for (int col = 0; col < board_.width(); ++col) {
            CandyObj* piece = candies.CandyAt(row, col);
            // A piece with issuoding set is already a launcher's target; skipping it keeps two
            // launchers from spending shots on the same piece.
            if (piece == nullptr || piece->kind->type > 6 || piece->candy.skillType != SkillType::NONE ||
                piece->issuoding || (withoutYellow && piece->candy.Key == "B"))
                continue;
            cells.push_back(piece);
        }
    }
    return cells;
}

bool PassLevel::haveSkill() const {
    bool any = false;
    board_.candies().CandyObjArray.forEach(
        [&](const CandyObj& piece) { any = any || piece.candy.skillType != SkillType::NONE; });
    return any;
}

bool PassLevel::isFsqShooting() const {
    bool shooting = false;
    // A launcher that is ready but still waiting for an idle board counts too.
    board_.candies().CandyObjArray.forEach(
        [&](const CandyObj& piece) { shooting = shooting || piece.isFSQShooting || piece.isFSQReady; });
    return shooting;
}

std::vector<CandyObj*> PassLevel::GetSwitchSkillPos_White_List2() const {
    return whiteList(true);
}

std::vector<CandyObj*> PassLevel::GetSwitchSkillPos_White_List3() const {
    return whiteList(false);
}

} // namespace sl
