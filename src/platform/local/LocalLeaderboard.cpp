/*
 * Keeps two integers per board in the settings store, a best score and a report count, and treats
 * a missing entry as 0.
 */
#include "platform/local/LocalLeaderboard.h"

#include "platform/SettingsStore.h"

#include <climits>

namespace sl {

void LocalLeaderboard::reportScore(const std::string& board, int score) {
    if (score < 0)
        return;
    const int count = store_.getInt(CountKey(board), 0);
    // Stays at INT_MAX, as one more would overflow.
    store_.setInt(CountKey(board), count == INT_MAX ? count : count + 1);
    // The best must be beaten: a first score of 0 is counted but writes no best.
    if (score > bestScore(board))
        store_.setInt(BestKey(board), score);
}

int LocalLeaderboard::bestScore(const std::string& board) const {
    return store_.getInt(BestKey(board), 0);
}

int LocalLeaderboard::reports(const std::string& board) const {
    return store_.getInt(CountKey(board), 0);
}

} // namespace sl
