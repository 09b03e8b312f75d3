#include "ProgressFixture.h"
#include "data/DbKeys.h"
#include "platform/DataError.h"
#include "progress/StartupState.h"

#include <functional>
#include <sqlite3.h>

namespace sl::test {
namespace {

// A player action that writes several values either saves all of them or none: here the save
// refuses one write in the middle of each action (a trigger put in by a second connection, as a
// failing disk would), and every value must stay as it was.
class CompoundWritesTest : public ProgressTest {
  protected:
    void refuseWritesOf(std::string_view key) {
        const std::string k(key);
        exec("CREATE TRIGGER refuse_insert BEFORE INSERT ON settings WHEN NEW.key = '" + k +
             "' BEGIN SELECT RAISE(ABORT, 'the disk gave up'); END;"
             "CREATE TRIGGER refuse_update BEFORE UPDATE ON settings WHEN NEW.key = '" +
             k + "' BEGIN SELECT RAISE(ABORT, 'the disk gave up'); END;");
    }
    void acceptWritesAgain() { exec("DROP TRIGGER refuse_insert; DROP TRIGGER refuse_update;"); }

    void exec(const std::string& sql) {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open((dir.path() / "save.db").c_str(), &other), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(other);
        sqlite3_close(other);
    }

    std::string everything() const {
        std::string text;
        for (const auto& entry : store->entries())
            text += entry.key + "=" + entry.value + "\n";
        return text;
    }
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
