/*
 * Picks the next swap by playing each likely one to rest in a forked copy of the process and
 * comparing how they end. Candidates reads the board for swaps worth trying, Choose hands them one
 * by one to PlayOut, and the child process sends its Outcome back through a pipe. The moves happen
 * in the child's memory, so the running game stays as it was, and the caller still has to make the
 * chosen swap.
 */
#include "Lookahead.h"

#include "board/BoardDriver.h"
#include "board/BoardScene.h"
#include "board/CandySpawner.h"
#include "board/PassLevel.h"
#include "data/LevelManager.h"
#include "play/Bubble.h"
#include "play/LevelGoals.h"
#include "play/LevelRun.h"
#include "shell/HeadlessGame.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

namespace sl::Lookahead {

namespace {

// How long a tried swap may take to come to rest, in game time.
constexpr double kTrialSeconds = 30;

// The colour a piece lines up with (gummy colours count as theirs), 0 for none.
int colourOf(const CandyObj* piece) {
    if (piece == nullptr)
        return 0;
    const int type = piece->candy.CandyType;
    if (type >= 1 && type <= 6)
        return type;
    // Types 29 to 34 fall on colours 1 to 6, so type 31 lines up with type 3.
    if (type >= 29 && type <= 34)
        return type - 28;
    return 0;
}

bool special(const CandyObj* piece) {
    return piece != nullptr && (piece->candy.skillType != SkillType::NONE || piece->candy.CandyType == 100);
}

// Whether (row, col), holding `colour`, would stand in a line of three once the swap is made.
bool linesUp(const std::vector<std::vector<int>>& colours, int row, int col) {
    const int colour = colours[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    // Outside the board at() gives 0, so a colour of 0 would go on matching past the edge and the
    // counting below would not end.
    if (colour == 0)
        return false;
    const int height = static_cast<int>(colours.size()), width = static_cast<int>(colours[0].size());
    auto at = [&](int r, int c) {
        return r >= 0 && c >= 0 && r < height && c < width
                   ? colours[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]
                   : 0;
    };
    for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
        // The cell itself counts once and both sides add to it: a 2 put into the gap of "2 _ 2 2"
        // makes 1 + 1 + 2 = 4.
        int run = 1;
        for (int k = 1; at(row + k * dr, col + k * dc) == colour; ++k)
            ++run;
        for (int k = 1; at(row - k * dr, col - k * dc) == colour; ++k)
            ++run;
        if (run >= 3)
            return true;
    }
    return false;
}

} // namespace

Outcome PlayOut(HeadlessGame& headless, const std::function<bool()>& act) {
    Outcome trial;
    int channel[2];
    if (::pipe(channel) != 0)
        return trial;
    // Text still buffered at the fork would be copied into the child and could come out twice.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        Outcome mine;
        mine.taken = act();
        if (mine.taken) {
            headless.driver().RunToRest(kTrialSeconds);
            // A won level counts as nothing left, whatever the goal bubbles still show.
            mine.goalLeft = headless.board().passLevel().isWinFlag ? 0 : GoalLeft(headless);
            mine.score = headless.game().level().LevelScore;
        }
        // The Outcome crosses as raw bytes, so it must stay a plain value without pointers or
        // owned memory. _exit then ends the child without running the exit handlers and static
        // destructors it inherited.
        const ssize_t written = ::write(channel[1], &mine, sizeof mine);
        ::_exit(written == static_cast<ssize_t>(sizeof mine) ? 0 : 1);
    }
    ::close(channel[1]);
    // The parent's write end is closed by now, so a child that dies early ends the read instead of
    // leaving it waiting. A failed fork or a short read gives a default Outcome.
    if (child > 0) {
        if (::read(channel[0], &trial, sizeof trial) != static_cast<ssize_t>(sizeof trial))
            trial = Outcome{};
        ::waitpid(child, nullptr, 0);
    }
    ::close(channel[0]);
    return trial;
}

long long GoalLeft(HeadlessGame& headless) {
    long long left = 0;
    // A goal that is overshot counts as 0 and cannot offset another: values 5 and -2 leave 5.
    for (const auto& bubble : headless.run().goals().AllTargetBubbles)
        left += std::max(0, bubble->value);
    return left;
}

std::vector<Swap> Candidates(HeadlessGame& headless) {
    const BoardScene& board = headless.board();
    const CandySpawner& candies = board.candies();
    const int height = board.height(), width = board.width();
    // Swaps are tried on this grid of colours, so the board's own pieces are not touched.
    std::vector<std::vector<int>> colours(static_cast<std::size_t>(height),
                                          std::vector<int>(static_cast<std::size_t>(width)));
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            colours[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                colourOf(candies.CandyAt(r, c));
    std::vector<Swap> swaps;
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r)
            for (const auto& [dr, dc, direction] :
                 {std::tuple{0, 1, MoveType::RIGHT}, std::tuple{1, 0, MoveType::UP}}) {
                const int r2 = r + dr, c2 = c + dc;
                if (r2 >= height || c2 >= width)
                    continue;
                const CandyObj* a = candies.CandyAt(r, c);
                const CandyObj* b = candies.CandyAt(r2, c2);
                if (a == nullptr || b == nullptr)
                    continue;
                // A swap with a special piece is worth a trial even without a line of three.
                bool lines = special(a) || special(b);
                if (!lines) {
                    auto& x = colours[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                    auto& y = colours[static_cast<std::size_t>(r2)][static_cast<std::size_t>(c2)];
                    // Both ends are tested with the colours exchanged, and the second exchange
                    // restores the grid for the next pair.
                    std::swap(x, y);
                    lines = linesUp(colours, r, c) || linesUp(colours, r2, c2);
                    std::swap(x, y);
                }
                if (lines)
                    swaps.push_back({r, c, direction});
            }
    return swaps;
}

std::optional<Swap> Choose(HeadlessGame& headless, const std::optional<Swap>& hint) {
    std::vector<Swap> order;
    // The hint is tried first and left out of the rest, so it is not played twice; a later swap
    // replaces it only when its trial is better.
    if (hint)
        order.push_back(*hint);
    for (const Swap& swap : Candidates(headless))
        if (!hint || !(swap == *hint))
            order.push_back(swap);
    std::optional<Swap> best;
    Outcome bestTrial;
    for (const Swap& swap : order) {
        const Outcome trial =
            PlayOut(headless, [&] { return headless.driver().Drag(swap.row, swap.col, swap.direction); });
        // A swap the game did not take tells nothing and is passed over.
        if (!trial.taken)
            continue;
        if (!best || trial.Better(bestTrial)) {
            best = swap;
            bestTrial = trial;
        }
        // Nothing can leave less than 0 of the goals, so the remaining swaps are not played, even
        // if one might score higher.
        if (bestTrial.goalLeft == 0)
            break;
    }
    // When no trial was taken the hint is returned as it came, which is nothing if there was none.
    return best ? best : hint;
}

} // namespace sl::Lookahead
