#pragma once

#include "platform/Leaderboard.h"

#include <map>
#include <string>

namespace sl {

// A leaderboard kept in memory: the best score per board.
class MemoryLeaderboard final : public Leaderboard {
  public:
    void reportScore(const std::string& board, int score) override {
        auto& best = best_[board];
        if (score > best)
            best = score;
    }
    int bestScore(const std::string& board) const override {
        auto it = best_.find(board);
        return it == best_.end() ? 0 : it->second;
    }

  private:
    std::map<std::string, int> best_;
};

} // namespace sl
