// Pieces with behaviour of their own: the jar that collects colours, the launcher and the striper
// that charge and fire once the board is idle, and the wheel that fills its segments and clears
// the board round it.
#include "BlockerHelpers.h"
#include "board/CandySpawner.h"
#include "board/PassLevel.h"
#include "board/SkillController.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace sl::test {
namespace {

BoardFixture& writtenWith(BoardFixture& f, const char* pieces) {
    f.pieces(pieces).spawnKeys({"DG"});
    f.data.bRemindSwitch = false;
    f.buildAsWritten();
    return f;
}

int countKey(BoardFixture& f, const std::string& key) {
    int n = 0;
    f.candies().CandyObjArray.forEach([&](const CandyObj& piece) { n += piece.candy.Key == key; });
    return n;
}

// A 2×2 piece written on its four cells: part 0 top left, 1 top right, 2 bottom left, 3 bottom
// right.
std::string part(const char* key, int index) {
    return std::string(key) + "#@#" + std::to_string(index) + "#@#";
}

TEST(Jar, CollectsTheColourOfEveryRemovalBesideItAndOfLineBlastsThroughIt) {
    BoardFixture f;
    const std::string pieces = "C D C D\n" + part("FM", 0) + " " + part("FM", 1) + " A B\n" + part("FM", 2) +
                               " " + part("FM", 3) + " A B\nD C A D";
    writtenWith(f, pieces.c_str());
    Reports reports(f);
    const PieceRef jar = f.candies().CandyAt(2, 0)->ref();
    // The column of A beside the jar: two of them touch it.
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(reports.count(GameLogic::kPiece, "AF"), 2);
    EXPECT_EQ(f.candies().CandyAt(2, 0)->jarKey, "AF");
    // A row blast of blue through its lower half drops two blue in.
    f.board().skills().PDestroyRow(1, 3, 3, false, false, false);
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(reports.count(GameLogic::kPiece, "CF"), 2);
    EXPECT_EQ(f.candies().Find(jar), f.candies().CandyAt(2, 0)) << "the jar itself never goes";
    EXPECT_EQ(reports.count(GameLogic::kPiece, "FM"), 0);
}

TEST(Crate, ABlastTakesACrateOfAnyColour) {
    BoardFixture f;
    writtenWith(f, "DG DG DG DG\nA_L C_L F_L B");
    Reports reports(f);
    f.board().skills().PDestroyRow(0, 3, -1, false, false, false);
    ASSERT_TRUE(f.settle());
    for (const char* crate : {"A_L", "C_L", "F_L"})
        EXPECT_EQ(reports.count(GameLogic::kPiece, crate), 1) << crate;
}

TEST(Launcher, TheThirdChargeMakesItReadyAndItTurnsFourPiecesYellow) {
    BoardFixture f;
    writtenWith(f, "A DG C\nDG E DG\nFSQ DG D\nF DG DG");
    CandyObj* launcher = f.candies().CandyAt(1, 0);
    launcher->AddCandyFSQ();
    launcher->AddCandyFSQ();
    EXPECT_EQ(launcher->iFsqCount, 2);
    EXPECT_FALSE(launcher->isFSQReady);
    launcher->AddCandyFSQ();
    EXPECT_TRUE(launcher->isFSQReady);
    EXPECT_EQ(f.sounds.count("Candy_launcher_1"), 1u);
    EXPECT_TRUE(f.board().passLevel().isFsqShooting());
    f.frames(2);
    EXPECT_TRUE(launcher->isFSQShooting);
    int marked = 0;
    f.candies().CandyObjArray.forEach([&](const CandyObj& piece) { marked += piece.issuoding; });
    EXPECT_EQ(marked, 4) << "four shots, each at its own target";
    f.seconds(0.7);
    EXPECT_EQ(countKey(f, "B"), 4);
    EXPECT_FALSE(launcher->isFSQShooting);
    EXPECT_FALSE(f.board().passLevel().isFsqShooting());
    EXPECT_EQ(launcher->iFsqCount, 0) << "the charge starts again";
}

TEST(Striper, AReadyOneShotStriperFiresOnceTheBoardIsIdle) {
    BoardFixture f;
    // The striper beside the line takes its third charge from it, while the board is busy.
    writtenWith(f, "C D JNFSQ1 E\nD C A C\nE D A D\nD C A C");
    CandyObj* striper = f.candies().CandyAt(3, 2);
    striper->AddJNFSQ();
    striper->AddJNFSQ();
    bool waitedForRest = false;
    bool firedAtRest = false;
    ASSERT_TRUE(runUntil(f, [&] {
        if (striper->isFSQReady && !striper->isFSQShooting && !f.board().isCanUseSkill(true))
            waitedForRest = true;
        if (striper->isFSQShooting) {
            firedAtRest = f.board().isCanUseSkill(true);
            return true;
        }
        return false;
    }));
    EXPECT_TRUE(waitedForRest);
    EXPECT_TRUE(firedAtRest);
    f.seconds(0.7);
    int specials = 0;
    f.candies().CandyObjArray.forEach([&](const CandyObj& piece) {
        if (piece.candy.skillType != SkillType::NONE) {
            ++specials;
            EXPECT_TRUE(piece.candy.skillType == SkillType::H_SKILL ||
                        piece.candy.skillType == SkillType::V_SKILL ||
                        piece.candy.skillType == SkillType::T_SKILL);
        }
    });
    EXPECT_EQ(specials, 1) << "JNFSQ1 fires one shot";
    EXPECT_FALSE(striper->isFSQReady);
}

TEST(Wheel, FillsOneSegmentPerQuarterAndSwapAndClearsTheBoardWhenFull) {
    BoardFixture f;
    const std::string pieces = "C D C D\n" + part("QP", 0) + " " + part("QP", 1) + " A B\n" + part("QP", 2) +
                               " " + part("QP", 3) + " A B\nD C A C";
    writtenWith(f, pieces.c_str());
    Reports reports(f);
    CandyObj* wheel = f.candies().CandyAt(2, 0);
    auto filled = [&] {
        return static_cast<int>(std::count(wheel->isQingping.begin(), wheel->isQingping.end(), true));
    };
    // The column of A beside it hits its right quarters (1 and 3) once each.
    ASSERT_TRUE(f.settle());
    EXPECT_TRUE(wheel->isQingping[2] && wheel->isQingping[4]) << "segments 3 and 5";
    EXPECT_EQ(filled(), 2);
    // A second hit on a quarter before the next swap fills nothing.
    f.candies().CandyAt(2, 1)->qingPing();
    EXPECT_EQ(filled(), 2);
    for (int swap = 0; swap < 2; ++swap) {
        f.candies().ClearisQingpingList();
        for (auto [row, col] : {std::pair{2, 0}, {2, 1}, {1, 0}, {1, 1}})
            f.candies().CandyAt(row, col)->qingPing();
    }
    EXPECT_EQ(filled(), 8);
    EXPECT_TRUE(wheel->isUseQP) << "full: it clears the board round it";
    ASSERT_TRUE(runUntil(
        f, [&] { return !wheel->isUseQP; }, 5));
    EXPECT_EQ(filled(), 0) << "and starts empty again";
    EXPECT_EQ(f.candies().CandyAt(2, 0), wheel);
    EXPECT_GE(reports.count(GameLogic::kPiece), 8) << "every piece that a blast can take";
    EXPECT_EQ(reports.count(GameLogic::kPiece, "QP"), 0);
}

TEST(Wheel, APieceTakenAgainFromThePoolKeepsNoQuarterContentShotOrJellyOfItsLastLife) {
    BoardFixture f;
    writtenWith(f, "C D C D\nA B A B\nB A B A\nD C A C");
    CandyObj& piece = *f.candies().CandyAt(1, 1);
    for (const char* name :
         {"Segment1", "Segment3", "Segment8", "Content", "Content", "Shot", "Jelly", "Glow"})
        piece.node.createChild(name);
    piece.InitCandyObj(1, 1, "A", 0, "0");
    std::vector<std::string> names;
    for (const auto& child : piece.node.children())
        names.push_back(child->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Picture", "Glow"}));
}

} // namespace
} // namespace sl::test
