#pragma once

// The boosters on a level played in the game: the game screen's in-level boosters over its board,
// level run and in-game display, tapped through the display's buttons and aimed with the finger.
#include "LevelFixture.h"
#include "board/GameLogic.h"
#include "data/DbKeys.h"
#include "platform/Node.h"
#include "play/SkillLevel.h"
#include "progress/Boosters.h"
#include "ui/Button.h"
#include "ui/UICanvas.h"

#include <string>
#include <utility>
#include <vector>

namespace sl::test {

class BoosterTest : public LevelTest {
  protected:
    ~BoosterTest() override {
        if (removeListener_ && headless && headless->gameScreen())
            board().logic().removeRemoveObjListener(removeListener_);
    }

    // Start-up with every booster unlocked (a fresh save starts with them all locked).
    void beginWithBoosters(const LevelSpec& written, int number = 30) {
        begin(written, number);
        for (Put_SkillType type :
             {Put_SkillType::skill_spoon, Put_SkillType::skill_dropper, Put_SkillType::skill_brush,
              Put_SkillType::skill_xipai, Put_SkillType::skill_cream, Put_SkillType::play1,
              Put_SkillType::play2, Put_SkillType::play3})
            store().setInt(DbKeys::DB_SkillOpen_(boosterOf(type)->unlockFlag), 0);
    }
    // Then the level up and taking moves; every piece that leaves is recorded.
    void enterWithBoosters() {
        enter();
        recordRemovals();
    }
    void recordRemovals() {
        removeListener_ =
            board().logic().addRemoveObjListener([this](const GameLogic::RemovedObject& removed) {
                if (removed.kind == GameLogic::kPiece)
                    removed_.push_back({removed.key, {removed.cell.r(), removed.cell.c()}});
            });
    }
    void playWithBoosters(const LevelSpec& written, int number = 30) {
        beginWithBoosters(written, number);
        enterWithBoosters();
    }

    void own(Put_SkillType type, int count) { store().setInt(boosterOf(type)->countKey, count); }
    int owned(Put_SkillType type) { return user().getSkill(type); }

    Node& buttonOf(Put_SkillType type) { return *hud().SkillButtonOf(type); }
    // A tap on the booster's button of the display, then the tap animation's time (and the buttons'
    // tap lock) gone by.
    void tapButton(Put_SkillType type) {
        game().ui().canvas()->get<Button>(buttonOf(type))->click();
        seconds(0.6);
    }
    // The booster's button is lifted above the display's dark mask, with its icon and explanation.
    bool armedShown(Put_SkillType type) {
        const Node& tip = hud().part(GamePanelUI::kSkillBg);
        return tip.visible && buttonOf(type).parent() == &hud().node() &&
               tip.findChild("Remark")->text == language(SkillLevel::RemarkKey(type));
    }
    bool noneArmedShown() {
        return !hud().part(GamePanelUI::kSkillBg).visible && !hud().part(GamePanelUI::kSkillMask).visible;
    }
    // A press and a release on a cell's centre, as a finger would.
    void tapCell(int row, int col) {
        const Vec2 at = driver().CellCentre(row, col);
        headless->finger().press(at);
        headless->finger().release();
        while (!headless->finger().idle())
            headless->frame();
        headless->frame();
    }
    // Steps until the board is still and no booster is running, at most maxSeconds.
    bool settle(double maxSeconds = 20) {
        return runUntil([this] { return !run().flags.bSkillIng && driver().AtRest(); }, maxSeconds);
    }

    bool removedAt(int row, int col) const {
        for (const auto& [key, cell] : removed_)
            if (cell == std::make_pair(row, col))
                return true;
        return false;
    }
    std::string keyAt(int row, int col) {
        const CandyObj* piece = board().candies().CandyAt(row, col);
        return piece ? piece->candy.Key : ".";
    }

    // Pieces that left the board, in order: key and cell.
    std::vector<std::pair<std::string, std::pair<int, int>>> removed_;

  private:
    std::uint64_t removeListener_ = 0;
};

} // namespace sl::test
