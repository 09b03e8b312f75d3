/*
 * Adds earned points to the level and shows them as short-lived numbers on the board.
 * CreateScoreBubble books the points at once and starts a show() sequence, which waits, builds a
 * node with one child per digit, plays the tween and destroys the node. The waiting count and the
 * shown list follow each bubble through these stages.
 */
#include "board/ScoreBubbles.h"

#include "board/BoardSpace.h"
#include "data/LevelManager.h"
#include "platform/DigitRow.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "platform/TweenRunner.h"

namespace sl {

namespace {

constexpr float kRise = 0.4f;
constexpr double kFade = 0.3;

} // namespace

ScoreBubbles::ScoreBubbles(LevelManager& level, SequenceRunner& sequences, TweenRunner& tweens, Node& layer)
    : level_(level), tweens_(tweens), layer_(layer), sequences_(sequences) {}

// The sequences stop first so that no show() resumes on a dying object; then the nodes they left
// behind are destroyed.
ScoreBubbles::~ScoreBubbles() {
    sequences_.stopAll();
    for (Node* node : shown_)
        layer_.destroyChild(*node);
}

std::vector<std::string> ScoreBubbles::DigitPictures(int iScore, int iCandyType) {
    const int colour = iCandyType > 6 || iCandyType < 1 ? 1 : iCandyType;
    const std::string prefix = "Img/score/score_" + std::to_string(colour) + "_";
    std::vector<std::string> pictures;
    // A score of 120 in colour 3 gives the pictures ending in 3_1, 3_2 and 3_0.
    for (char digit : std::to_string(iScore))
        pictures.push_back(prefix + digit);
    return pictures;
}

float ScoreBubbles::DigitPosition(int index, int count) {
    return DigitRow::Centre(index, count, DigitRow::WorldStep(kDigitScale));
}

void ScoreBubbles::CreateScoreBubble(int row, int col, int iScore, int iCandyType) {
    if (iScore < 1)
        return;
    level_.AddScore(iScore);
    ++waiting_;
    sequences_.start(show(row, col, iScore, iCandyType));
}

Sequence ScoreBubbles::show(int row, int col, int iScore, int iCandyType) {
    co_await Wait{kShowDelay};
    --waiting_;
    Node& bubble = layer_.createChild("ScoreBubble");
    bubble.position = GetPositionByRowCol(static_cast<float>(row), static_cast<float>(col));
    bubble.sortingOrder = kSortingOrder;
    const std::vector<std::string> digits = DigitPictures(iScore, iCandyType);
    // Centred on the cell, each digit one picture width from the next.
    const int count = static_cast<int>(digits.size());
    for (int i = 0; i < count; ++i) {
        Node& digit = bubble.createChild("Digit");
        digit.picture = digits[static_cast<std::size_t>(i)];
        digit.position = {DigitPosition(i, count), 0, 0};
        digit.scale = {kDigitScale, kDigitScale};
        digit.sortingOrder = kSortingOrder;
    }
    // List iterators stay valid while other bubbles come and go, so each sequence can later erase
    // its own entry.
    const auto it = shown_.insert(shown_.end(), &bubble);
    // The fade starts at 0.8 - 0.3 = 0.5 seconds and ends together with the rise, just before the
    // node is destroyed.
    tweens_.play(bubble, Tween::of(TweenStep::moveBy({0, kRise, 0}, kLife, Ease::OutQuad))
                             .at(kLife - kFade, TweenStep::fade(0, kFade, Ease::Linear)));
    co_await Wait{kLife};
    shown_.erase(it);
    layer_.destroyChild(bubble);
}

} // namespace sl
