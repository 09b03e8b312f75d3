#pragma once

// Small helpers for the special-candy and score tests: boards written as they stand, refilled with
// cakes (which never match), and a record of what reached the goals.
#include "BoardFixture.h"
#include "board/GameLogic.h"
#include "board/RemoveControlle.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace sl::test {

using Cells = std::set<std::pair<int, int>>;

// Builds the pieces exactly as written, refilled with cakes so nothing new lines up. Hints are off,
// so a board without an ordinary move is not reshuffled under the test.
inline BoardFixture& written(BoardFixture& f, const std::string& pieces) {
    f.pieces(pieces).spawnKeys({"DG"});
    f.data.bRemindSwitch = false;
    f.buildAsWritten();
    return f;
}

// Steps until a swap's pair has been matched (match resolution runs again).
inline void resolveSwap(BoardFixture& f) {
    for (int i = 0; i < 60 && f.board().remove().isChange; ++i)
        f.frames(1);
}

// The cells whose pieces are being removed now.
inline Cells removing(BoardFixture& f) {
    Cells cells;
    for (int r = 0; r < f.board().height(); ++r)
        for (int c = 0; c < f.board().width(); ++c)
            if (const CandyObj* piece = f.candies().CandyAt(r, c);
                piece && piece->candy.State == CandyState::REMOVING)
                cells.insert({r, c});
    return cells;
}

// Every piece reported to the goals, in order.
class GoalRecord {
  public:
    explicit GoalRecord(BoardFixture& f) : logic_(f.board().logic()) {
        id_ = logic_.addRemoveObjListener([this](const GameLogic::RemovedObject& removed) {
            if (removed.kind == GameLogic::kPiece)
                pieces.emplace_back(removed.key, std::make_pair(removed.cell.r(), removed.cell.c()));
        });
    }
    ~GoalRecord() { logic_.removeRemoveObjListener(id_); }
    GoalRecord(const GoalRecord&) = delete;
    GoalRecord& operator=(const GoalRecord&) = delete;

    Cells cells() const {
        Cells all;
        for (const auto& [key, cell] : pieces)
            all.insert(cell);
        return all;
    }
    int count(const std::string& key) const {
        int n = 0;
        for (const auto& [k, cell] : pieces)
            n += k == key;
        return n;
    }

    std::vector<std::pair<std::string, std::pair<int, int>>> pieces;

  private:
    GameLogic& logic_;
    std::uint64_t id_ = 0;
};

} // namespace sl::test
