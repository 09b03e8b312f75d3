#pragma once

#include <string>

namespace sl {

// A named score board ("leaderboard_hight_score").
class Leaderboard {
  public:
    virtual ~Leaderboard() = default;
    virtual void reportScore(const std::string& board, int score) = 0;
    virtual int bestScore(const std::string& board) const = 0;
};

} // namespace sl
