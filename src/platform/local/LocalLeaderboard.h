#pragma once

#include "platform/Leaderboard.h"

#include <string>

namespace sl {

class SettingsStore;

// The leaderboard of the local game, kept in the player's save: one entry per board with the best
// score reported and how many scores were reported, so it survives restarts with the rest of the
// progress. (The save holds its values in its one settings table, which is all it accepts.)
class LocalLeaderboard final : public Leaderboard {
  public:
    explicit LocalLeaderboard(SettingsStore& store) : store_(store) {}

    // Keeps the better of the stored best and this score; a negative score is not a score.
    void reportScore(const std::string& board, int score) override;
    int bestScore(const std::string& board) const override;
    int reports(const std::string& board) const;

    // The keys of a board's entry in the save.
    static std::string BestKey(const std::string& board) { return "Leaderboard_" + board; }
    static std::string CountKey(const std::string& board) { return "Leaderboard_" + board + "_count"; }

  private:
    SettingsStore& store_;
};

} // namespace sl
