#pragma once

// The boosters on a level played headless: the in-level controller over the stage's board and
// level run, a plain display that records what it was asked to show, and a finger that taps cells.
#include "PlayFixture.h"
#include "board/GameLogic.h"
#include "data/DbKeys.h"
#include "play/LevelGoals.h"
#include "play/SkillLevel.h"
#include "play/SkillLevelPlainHud.h"
#include "progress/Boosters.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sl::test {

class BoosterTest : public PlayTest {
  protected:
    ~BoosterTest() override {
        if (removeListener_)
            board().logic().removeRemoveObjListener(removeListener_);
        boosters.reset();
    }

    // Plays the level and brings the boosters up on it; every piece that leaves is recorded.
    void playWithBoosters(const LevelSpec& written, int number = 30) {
        play(written, number);
        hud = std::make_unique<SkillLevelPlainHud>(board(), run().flags);
        hud->flyCount = [this] { return goals().flyCount; };
        boosters = std::make_unique<SkillLevel>(
            SkillLevel::Services{board(), *hud, stage.user(), run().flags, stage.analytics, &stage.ui()});
        removeListener_ =
            board().logic().addRemoveObjListener([this](const GameLogic::RemovedObject& removed) {
                if (removed.kind == GameLogic::kPiece)
                    removed_.push_back({removed.key, {removed.cell.r(), removed.cell.c()}});
            });
    }

    void own(Put_SkillType type, int count) { stage.store->setInt(boosterOf(type)->countKey, count); }
    int owned(Put_SkillType type) { return stage.user().getSkill(type); }

    // The booster's button, then the tap animation's time (and the buttons' tap lock) gone by.
    void tapButton(Put_SkillType type) {
        boosters->OnSkillButton(type);
        seconds(0.6);
    }
    // A press and a release on a cell's centre, as a finger would.
    void tapCell(int row, int col) {
        const Vec2 at = stage.driver().CellCentre(row, col);
        stage.finger.press(at);
        stage.finger.release();
        while (!stage.finger.idle())
            stage.clock.advanceFrame();
        stage.clock.advanceFrame();
    }
    // Steps until the board is still and no booster is running, at most maxSeconds.
    bool settle(double maxSeconds = 20) {
        return runUntil([this] { return !run().flags.bSkillIng && stage.driver().AtRest(); }, maxSeconds);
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

    std::unique_ptr<SkillLevelPlainHud> hud;
    std::unique_ptr<SkillLevel> boosters;
    // Pieces that left the board, in order: key and cell.
    std::vector<std::pair<std::string, std::pair<int, int>>> removed_;

  private:
    std::uint64_t removeListener_ = 0;
};

} // namespace sl::test
