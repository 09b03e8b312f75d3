#pragma once

// The panels around a level in the game, opened in front of a level's game screen: the level panel,
// the level hint, the pause panel, the leave and quit confirmations, the booster shop and the gold
// shop it opens. The hint and unlock panels are left for the tests to answer.
#include "LevelFixture.h"
#include "data/DbKeys.h"
#include "progress/LivesRules.h"
#include "ui/BasePanel.h"

#include <string>

namespace sl::test {

class LevelPanelsTest : public LevelTest {
  protected:
    LevelPanelsTest() { answerPanels = false; }
    void SetUp() override { playLevel(); }

    // Level 30's game screen, in a new run of the game on the save as the last run left it.
    void playLevel() { play({.pieces = kOneMoveBoard, .goals = {{"A", 30}}}); }
    // Opens a panel and lets it drop into place.
    BasePanel& open(UIPanelType type) {
        BasePanel* panel = ui().OpenPanel(type);
        if (!panel)
            throw std::logic_error("the panel did not open");
        seconds(1);
        return *panel;
    }
    std::string text(const BasePanel& panel, const std::string& path) { return child(panel, path).text; }
    // Lives held, refilled one per ResTime from now on as the lives clock counts them.
    void lives(int count, int infiniteSeconds = 0) {
        const int now = static_cast<int>(game().deviceClock().now());
        store().setInt(DbKeys::DB_LoveCount, count);
        store().setInt(DbKeys::DB_FullLoveTime,
                       now + (LivesRules::iLoveMaxAll - count) * LivesRules::ResTime);
        store().setInt(DbKeys::DB_LoveInfinite,
                       infiniteSeconds > 0 ? static_cast<int>(game().deviceClock().now()) + infiniteSeconds
                                           : 0);
    }
};

} // namespace sl::test
