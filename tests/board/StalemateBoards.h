#pragma once

#include "BoardFixture.h"
#include "board/CandyTips.h"
#include "board/GameLogic.h"
#include "board/SearchBoard.h"
#include "board/StalemateCheck.h"
#include "data/CellText.h"

#include <string>
#include <string_view>
#include <vector>

namespace sl::test {

// A board laid exactly as written ("." cells stay empty) and held still: the heartbeat does not run,
// so nothing but the test moves or judges it.
inline BoardScene& stillBoard(BoardFixture& f) {
    BoardScene& board = f.buildGrid();
    CandySpawner& candies = board.candies();
    candies.CandyObjArray = OwnedGrid<CandyObj>(board.height(), board.width());
    for (int row = 0; row < board.height(); ++row) {
        for (int col = 0; col < board.width(); ++col) {
            const std::string& text = f.level.obj.at(row, col);
            const std::string_view key = CellText::field(text, 0), special = CellText::field(text, 1);
            if (key != "@")
                candies.CandyInstantiate(row, col, std::string(key),
                                         special == "@" ? CreateSkillType::NONE
                                                        : LevelManager::GetCreateSkillTypeForID(special),
                                         "0");
        }
    }
    return board;
}

// The dead-board test and the hint on one board, with the level controller's answers recorded.
struct Stalemate {
    explicit Stalemate(BoardScene& board) : check(board) {
        check.OpenResultUI = [this] { ++resultChecks; };
        check.StartCheckStalemate = [this] { ++reshuffles; };
    }
    StalemateCheck check;
    int resultChecks = 0;
    int reshuffles = 0;
};

// The board as the searches read it now.
inline SearchBoard readBoard(const BoardScene& board) {
    SearchBoard read;
    read.Read(board);
    return read;
}

inline Position cell(int row, int col) {
    return {static_cast<float>(row), static_cast<float>(col)};
}

// The keys of the board, bottom row first, columns from the left.
inline std::vector<std::string> keysOf(BoardFixture& f) {
    std::vector<std::string> keys;
    for (int row = 0; row < f.board().height(); ++row)
        for (int col = 0; col < f.board().width(); ++col)
            keys.push_back(f.at(row, col));
    return keys;
}

} // namespace sl::test
