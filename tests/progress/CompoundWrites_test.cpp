#include "ProgressFixture.h"
#include "RefusedWrites.h"
#include "data/DbKeys.h"
#include "platform/DataError.h"
#include "progress/StartupState.h"

#include <functional>

namespace sl::test {
namespace {

// A player action that writes several values either saves all of them or none: here the save
// refuses one write in the middle of each action (a trigger put in by a second connection, as a
// failing disk would), and every value must stay as it was.
class CompoundWritesTest : public ProgressTest {
  protected:
    void refuseWritesOf(std::string_view key) { refused.refuse(key); }
    void acceptWritesAgain() { refused.acceptAgain(); }
    std::string everything() const { return RefusedWrites::everything(*store); }

    RefusedWrites refused{dir.path() / "save.db"};
};

TEST_F(CompoundWritesTest, AnActionWhoseLastWriteFailsChangesNothing) {
    struct Case {
        const char* action;
        std::string_view failingKey;
        std::function<void()> run;
    };
    db->SaveDBKey(DbKeys::db_gold, 500);
    db->SaveDBKey(DbKeys::DB_LoveCount, 2);
    const Case cases[] = {
        {"booster bought with gold", DbKeys::skill_spoon,
         [&] { user->buySkill(60, 3, Put_SkillType::skill_spoon); }},
        {"lives bought with gold", DbKeys::DB_LoveCount, [&] { user->buyPower(100, 3); }},
        {"infinite lives", DbKeys::DB_FullLoveTime, [&] { user->AddLoveInfinite(2); }},
        {"level result at the win", DbKeys::DB_iNowPassLevelID,
         [&] { user->SetLevelStarAndScore(1, 3, 5000); }},
        {"first-run grants", DbKeys::skill_play3, [&] { StartupState::FirstRunGrants(*db, clock); }},
    };
    for (const Case& c : cases) {
        const std::string before = everything();
        refuseWritesOf(c.failingKey);
        EXPECT_THROW(c.run(), DataError) << c.action;
        acceptWritesAgain();
        EXPECT_EQ(everything(), before) << c.action;
    }
    EXPECT_EQ(user->iNowPassLevelID, 0);
    EXPECT_EQ(newLevels, 0);

    // With the save taking writes again, each action saves all of its values.
    user->buySkill(60, 3, Put_SkillType::skill_spoon);
    EXPECT_EQ(stored(DbKeys::db_gold), 440);
    EXPECT_EQ(stored(DbKeys::skill_spoon), 3);
    user->SetLevelStarAndScore(1, 3, 5000);
    reopen();
    EXPECT_EQ(user->iNowPassLevelID, 1);
    EXPECT_EQ(stored(DbKeys::DB_LevelStar_(1)), 3);
}

} // namespace
} // namespace sl::test
