#pragma once

#include "board/Position.h"
#include "data/SkillType.h"
#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"

#include <optional>
#include <string>
#include <vector>

namespace sl {

class BoardScene;
class Node;
class SkillLevelHud;
class UserManager;
struct PlayFlags;

// The pre-level boosters chosen on the level panel and the replay help, applied by timed sequences
// when the in-game display starts: five more moves, a colour bomb, a line special, and the replay's
// line and area specials, one after another on the display's shared delay. While they are shown
// (bplayGameSkill) the player can neither pause nor use a booster.
class SkillLevelPresentation final {
  public:
    // What each presentation adds to the shared delay before it plays.
    static constexpr double kFiveMovesDelay = 2.0;
    static constexpr double kColourBombDelay = 0.1;
    static constexpr double kLineDelay = 2.0;
    static constexpr double kRetryDelay = 0.1;
    // Flights to the chosen cell, and the add-five badge's time before its star flies.
    static constexpr double kFlight = 0.8;
    static constexpr double kRetryFlight = 0.5;
    static constexpr double kBadgeTime = 1.3;
    static constexpr float kLineStartScale = 3.0f;

    struct Services {
        BoardScene& board;
        SkillLevelHud& hud;
        UserManager& user;
        PlayFlags& flags;
    };

    explicit SkillLevelPresentation(Services services);
    ~SkillLevelPresentation();
    SkillLevelPresentation(const SkillLevelPresentation&) = delete;
    SkillLevelPresentation& operator=(const SkillLevelPresentation&) = delete;

    // Reads the choices and the replay help (clearing them, so they serve one level), raises the
    // presentation guard and starts one sequence per booster in its order.
    void Start();

    // Some presentation is still on its way (its flight, its badge, its special's landing).
    bool Presenting() const { return sequences_.runningCount() > 0; }

    // How long the guard stays up for a set of choices.
    static double GuardSeconds(bool fiveMoves, bool lineSpecial, bool colourBomb, bool retryLine);

    // Cells for the line special: scanned row by row, no top, a piece that is not a jar or a wheel,
    // of colour 1 … 5.
    std::vector<Position> ListA() const;
    // Cells for the colour bomb and the replay specials: while no replay special has been placed,
    // every qualifying cell with a qualifying neighbour; after, the qualifying neighbours of that
    // special's cell. A cell qualifies inside the visible grid with a top, or with a piece as list A
    // takes it.
    std::vector<Position> ListB() const;
    bool Qualifies(int row, int col) const;

    // Which pre-level boosters took effect (and were spent) in this level.
    struct Applied {
        bool fiveMoves = false;
        bool lineSpecial = false;
        bool colourBomb = false;
    };
    Applied applied;

  private:
    Sequence BadRewardadd5(double wait);
    Sequence showKkill5(double wait);
    // The line special (spent from play2, to list A), or a replay special (free, to list B) of a
    // fixed kind or a random line.
    Sequence showKkill4(double wait, bool retry, std::optional<SkillType> kind);
    Sequence guard(double seconds);
    // A random cell of a list: an index in [0, count − 1).
    std::optional<Position> pick(const std::vector<Position>& cells) const;
    void remember(Position cell) const;
    // The effect object that flies from the screen's origin to a cell.
    Node& flyTo(Position cell, const std::string& picture, double seconds, float startScale);
    Sequence dropLater(Node* node, double seconds);

    Services services_;
    Node& layer_;
    // Last, so it goes first.
    SequenceOwner sequences_;
};

} // namespace sl
