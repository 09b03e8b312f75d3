#include "LevelFixture.h"
#include "board/BoardScene.h"
#include "board/GameLogic.h"
#include "data/DataManager.h"
#include "platform/Node.h"
#include "play/Bubble.h"
#include "play/GamePanelUI.h"
#include "play/LevelGoals.h"
#include "ui/UICanvas.h"

#include <string>
#include <vector>

namespace sl::test {
namespace {

// A board of `rows` × `cols` cells, every piece drawn by the first fill.
std::vector<std::string> grid(int rows, int cols) {
    std::string line = ".";
    for (int c = 1; c < cols; ++c)
        line += " .";
    return std::vector<std::string>(static_cast<std::size_t>(rows), line);
}

class HudLayoutTest : public LevelTest {};

// On every board size the booster bar sits just above the board, never on it and with no empty band
// between them, and the goal counters stand in the band between the top display and the bar, clear
// of both.
TEST_F(HudLayoutTest, TheDisplayIsLaidOutAroundTheBoardOnEveryBoardSize) {
    constexpr float kGoalRadius = 130.0f / 2 * DataManager::CandySzie / 96;
    for (int rows = 4; rows <= 9; ++rows) {
        for (int cols : {5, 9}) {
            SCOPED_TRACE(std::to_string(rows) + " x " + std::to_string(cols));
            play({.pieces = grid(rows, cols), .goals = {{"C", 9}, {"D", 9}}});
            const float ppu = UICanvas::kReferenceSize.y / (2 * board().logic().scale.cameraHalfHeight);
            const float boardTop = (board().root().worldPosition().y +
                                    (static_cast<float>(rows) - 0.5f) * DataManager::CandySzie) *
                                   ppu;
            const Node& bar = hud().part(GamePanelUI::kBottom);
            const float barBottom = bar.position.y - 50, barTop = bar.position.y + 50;
            EXPECT_GE(barBottom, boardTop + 8) << "the booster bar covers or touches the board";
            EXPECT_LE(barBottom, boardTop + 30) << "an empty band between the bar and the board";
            const Node& top = hud().part(GamePanelUI::kTop);
            const float topBottom = top.position.y - 48;
            for (const auto& bubble : goals().AllTargetBubbles) {
                const float y = bubble->node.worldPosition().y * ppu;
                EXPECT_LE(y + kGoalRadius * ppu, topBottom) << "a goal counter under the top display";
                EXPECT_GE(y - kGoalRadius * ppu, barTop) << "a goal counter on the booster bar";
            }
        }
    }
}

} // namespace
} // namespace sl::test
