// The level's score and the stars it has earned so far.
#include "data/LevelManager.h"

namespace sl {

namespace {

// Points per full bar once all three stars are earned.
constexpr float kPastThreeStars = 5000;

// A band of zero or negative width (thresholds left at 0 in a level file) reads as empty rather than
// dividing by nothing.
float through(int score, int from, int to) {
    const int width = to - from;
    return width > 0 ? static_cast<float>(score - from) / static_cast<float>(width) : 0.0f;
}

} // namespace

LevelManager::StarProgress LevelManager::StarsFor(int score) const {
    if (score > levelMasteryScore3)
        return {3, static_cast<float>(score - levelMasteryScore3) / kPastThreeStars};
    if (score > levelMasteryScore2)
        return {2, through(score, levelMasteryScore2, levelMasteryScore3)};
    if (score > levelMasteryScore1)
        return {1, through(score, levelMasteryScore1, levelMasteryScore2)};
    return {0, through(score, 0, levelMasteryScore1)};
}

void LevelManager::AddScore(int iScore) {
    LevelScore += iScore;
    const StarProgress now = StarsFor(LevelScore);
    iStarResult = now.stars;
    if (onScoreProgress)
        onScoreProgress(now.stars, now.progress);
    if (onScoreText)
        onScoreText(std::to_string(LevelScore));
    if (onScoreAdded)
        onScoreAdded(iScore);
}

} // namespace sl
