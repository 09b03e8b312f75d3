// Chocolate: "GD" spreads onto a free neighbour at the end of a move, thick chocolate "GD2" (which
// a hit turns into "GD") thickens a neighbour, and the fountain "GDFSQ" starts it again once no
// chocolate is left. A move that destroyed chocolate lets none of it grow.
#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/RemoveControlle.h"
#include "board/TopSpawner.h"
#include "platform/Node.h"
#include "platform/Random.h"

namespace sl {

namespace {

constexpr const char* kChocolate = "GD";
constexpr const char* kThickChocolate = "GD2";
constexpr const char* kGrowSound = "item_wobble_jelly";
constexpr double kGrowSoundDelay = 0.3;
constexpr const char* kGrowClip = "Chocolate/add";
constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// The list must not be empty; both callers return before drawing when it is. The draw serves as an
// index, so the upper bound is taken as exclusive.
CandyObj* drawOne(Random& random, const std::vector<CandyObj*>& pieces) {
    return pieces[static_cast<std::size_t>(random.range(0, static_cast<int>(pieces.size())))];
}

} // namespace

// Looks at the four side neighbours, never the diagonals, and leaves the decision whether a cell
// can be taken to CheckCanJelly.
std::vector<CandyObj*> CandyObj::getJelly() const {
    std::vector<CandyObj*> free;
    const RemoveControlle& remove = scene_.remove();
    const int row = candy.Position.r(), col = candy.Position.c();
    for (const auto& step : kSteps)
        if (remove.CheckCanJelly(row + step[0], col + step[1]))
            free.push_back(scene_.candies().CandyAt(row + step[0], col + step[1]));
    return free;
}

// Counts only thin chocolate beside this piece: "GD2" does not match, and a "GD" under an "X1" or
// "X2" top is left out. With "GD" on three sides, one of them under "X1", the answer is 2.
int CandyObj::getJellyCount() const {
    int count = 0;
    const int row = candy.Position.r(), col = candy.Position.c();
    for (const auto& step : kSteps) {
        const int r = row + step[0], c = col + step[1];
        const CandyObj* piece = scene_.candies().CandyAt(r, c);
        const TopObj* top = scene_.tops().TopAt(r, c);
        if (piece != nullptr && piece->candy.Key == kChocolate &&
            !(top != nullptr && (top->top.Key == "X1" || top->top.Key == "X2")))
            ++count;
    }
    return count;
}

// Returns false with the board untouched when no neighbour is free, so a caller can tell whether
// anything grew. The target is refreshed after the change, so that JellyCount is taken with the
// new piece on the board.
bool CandyObj::Jelly(int mode) {
    const std::vector<CandyObj*> free = getJelly();
    if (free.empty())
        return false;
    // The draw comes from the scene's rules generator, so each call that finds a free neighbour
    // uses it up by one step.
    drawOne(scene_.rules(), free)->changetojelly(mode);
    RemoveControlle& remove = scene_.remove();
    remove.refreshTarget(remove.JellyCount());
    return true;
}

// Picks among the same neighbours getJellyCount counts and turns one into "GD2". A neighbour that
// is already thick is no candidate, so false can also mean that all the chocolate around is thick
// or covered.
bool CandyObj::UpJelly() {
    std::vector<CandyObj*> thin;
    const int row = candy.Position.r(), col = candy.Position.c();
    for (const auto& step : kSteps) {
        const int r = row + step[0], c = col + step[1];
        CandyObj* piece = scene_.candies().CandyAt(r, c);
        const TopObj* top = scene_.tops().TopAt(r, c);
        if (piece != nullptr && piece->candy.Key == kChocolate &&
            !(top != nullptr && (top->top.Key == "X1" || top->top.Key == "X2")))
            thin.push_back(piece);
    }
    if (thin.empty())
        return false;
    drawOne(scene_.rules(), thin)->changetojelly(2);
    return true;
}

// The fountain grows thin chocolate: mode 1 ends as "GD" in changetojelly.
bool CandyObj::JellyMachine() {
    return Jelly(1);
}

// The piece object stays in its cell and only its key, kind and picture change, through SetKey.
// Level 2 gives "GD2"; any other level gives "GD".
void CandyObj::changetojelly(int level) {
    SetKey(level == 2 ? kThickChocolate : kChocolate);
    node.clip = kGrowClip;
    // Rewound so that a piece which has already grown once, from "GD" to "GD2" say, shows the clip
    // from its start.
    node.clipProgress = 0;
    scene_.remove().PlayLater(kGrowSound, kGrowSoundDelay);
}

} // namespace sl
