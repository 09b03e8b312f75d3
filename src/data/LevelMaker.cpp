/*
 * Draws a level from a plan and an attempt number: the level's text, its move count and, when the
 * plan introduces a mechanic, the guide text. One builder serves one attempt, and its steps share
 * a seeded generator and a draft board. They run as outline, belts and pipes, goal, then the
 * remaining obstacles, so later steps find the cells that earlier ones removed or filled. The goal
 * step returns an amount of work, which is turned into moves through a pace, the difficulty and
 * the load of the mechanics. Draws come from one sequence, so adding, dropping or moving one can
 * change everything drawn after it.
 */
#include "data/LevelMaker.h"

#include "data/IntroGuide.h"
#include "data/LevelDraft.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace sl {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::array<const char*, 6> kColours{"A", "B", "C", "D", "E", "F"};
// The length of this list sets the range addGoal draws from, so adding or removing a name can
// change the levels that existing seeds give.
constexpr std::array<const char*, 10> kAnimals{"cow",   "dog",   "elephant",  "leopard", "penguin",
                                               "hippo", "eagle", "crocodile", "owl",     "sloth"};

// Goal units the greedy simulated player gets done per move at difficulty 1, by goal kind, tuned
// against its runs: the move count is the goal's work over this pace, stretched for easier levels.
double paceOf(GoalKind goal) {
    switch (goal) {
    case GoalKind::Collect:
        return 3.4;
    case GoalKind::Cookies:
        return 1.0;
    case GoalKind::IceCreams:
        return 0.5;
    case GoalKind::Jam:
        return 1.2;
    case GoalKind::Blockers:
        return 1.1;
    case GoalKind::Boss:
        return 5.5;
    case GoalKind::Treats:
        return 3.5;
    case GoalKind::Chocolate:
        return 0.27;
    case GoalKind::Cakes:
        return 0.055;
    }
    // Reached only by a value no case names; being non-zero, it keeps the division in Build valid.
    return 1;
}

class Builder {
  public:
    // Each attempt shifts the seed by 7919, so seed 100 with attempt 2 starts from 15938 and a
    // refused attempt is followed by a different sequence.
    Builder(const LevelPlan& plan, int attempt)
        : plan_(plan), random_(plan.seed + 7919ull * static_cast<std::uint64_t>(attempt)),
          draft_(width(plan, random_), height(plan, random_)), d_(plan.difficulty) {}

    // Meant to run once per builder, since the draft and objective_ keep what was put in them.
    // colours_ is set first because goal() draws colours from it, and goal() runs before
    // obstacles() so that the goal's pieces get their cells first.
    LevelMaker::Made Build() {
        colours_ = plan_.has(kSixColours) ? 6 : 5;
        shape();
        transfers();
        double work = goal();
        obstacles();

        LevelMaker::Made made;
        made.type = static_cast<int>(plan_.goal);
        // A larger stretch means fewer moves: it goes from 0.45 at difficulty 0 to 1.2 at
        // difficulty 1, while a level that introduces a mechanic has a fixed 0.4. Collect work of
        // 38 at difficulty 0.5 with six colours gives 38 * 1.9 / (3.4 * 0.825) = 25.7, so 26
        // moves; results outside 15 to 60 are clamped.
        const double stretch = plan_.introduces ? 0.4 : 0.45 + 0.75 * d_;
        made.moves =
            std::clamp(static_cast<int>(std::lround(work * load() / (paceOf(plan_.goal) * stretch))), 15, 60);
        // ordered_json keeps keys in the order they are inserted, so the order of these
        // assignments is the order in the level text.
        Json objective;
        objective["imove"] = made.moves;
        objective["levelTpye"] = levelKind();
        for (auto& [key, value] : objective_.items())
            objective[key] = value;
        objective["RemainMoveChangeSkill"] = Json{{"V_SKILL", 1}, {"H_SKILL", 1}};
        // Takes 110 points a move to the nearest 500: 26 moves give 2860 + 250 = 3110, and the
        // integer division brings that to 3000. The next two thresholds are 6000 and 9000.
        const int score1 = std::max(1000, (made.moves * 110 + 250) / 500 * 500);
        std::vector<std::string> colours(kColours.begin(), kColours.begin() + colours_);
        made.text = draft_.Text(plan_.number, plan_.introduces != 0, objective.dump(), score1, score1 * 2,
                                score1 * 3, score1 + 500, colours);
        // Has to follow the placing steps, because showing() reads the finished draft.
        if (plan_.introduces != 0)
            made.guide = IntroGuideText(plan_.number, showing(plan_.introduces));
        return made;
    }

  private:
    // Static because it runs while draft_ is still being constructed, when w() and h() have no
    // board to ask. A level that introduces a mechanic is 8 by 8 and spends no draw on its size.
    static int width(const LevelPlan& plan, PackRandom& random) {
        return plan.introduces ? 8 : random.between(8, 9);
    }
    static int height(const LevelPlan& plan, PackRandom& random) {
        return plan.introduces ? 8 : random.between(8, 9);
    }

    int w() const { return draft_.width(); }
    int h() const { return draft_.height(); }
    // With width 8, column 0 pairs with 7; with width 9, column 4 is its own mirror, which callers
    // that count cells must allow for.
    int mirror(int col) const { return w() - 1 - col; }

    // How much the board's mechanics slow the player down, as a factor on the moves: six colours make
    // far fewer lines, portals and holes split the board, cages and locks hold pieces.
    double load() const {
        // The factors multiply, so six colours with portals give 1.9 * 1.8 = 3.42. Cages add
        // nothing under a Blockers goal, where blockers() already counts them as work.
        double factor = 1;
        if (plan_.has(kSixColours))
            factor *= 1.9;
        if (plan_.has(kPortals))
            factor *= 1.8;
        if (plan_.has(kHoles))
            factor *= 1.2;
        if (plan_.has(kTripleCookies))
            factor *= 1.2;
        if (plan_.has(kCages) && plan_.goal != GoalKind::Blockers)
            factor *= 1.15;
        if (plan_.has(kLocks))
            factor *= 1.1;
        // The level closing its ten is cut shorter still.
        return plan_.hard ? factor * 0.72 : factor;
    }

    // This is the number written into the level text, separate from made.type, which carries the
    // GoalKind value itself.
    int levelKind() const {
        switch (plan_.goal) {
        case GoalKind::Jam:
            return 4;
        case GoalKind::Boss:
            return 3;
        case GoalKind::Treats:
            return 2;
        default:
            return 1;
        }
    }

    // The cells that show a mechanic to the player, top row first: six colours show on the whole board.
    std::vector<std::vector<bool>> showing(unsigned feature) const {
        // Indexed by row, then column. Only the four mechanics named below have cells of their
        // own; others, such as portals or cages, mark each cell the board has.
        std::vector<std::vector<bool>> cells(static_cast<std::size_t>(h()),
                                             std::vector<bool>(static_cast<std::size_t>(w())));
        for (int r = 0; r < h(); ++r)
            for (int c = 0; c < w(); ++c) {
                const std::string piece = draft_.pieceKey(r, c);
                bool shows = false;
                switch (feature) {
                case kStones:
                    shows = piece == "STONE1";
                    break;
                case kDoubleStones:
                    shows = piece == "STONE2";
                    break;
                case kTripleCookies:
                    shows = draft_.groundKey(r, c) == "CO3";
                    break;
                case kSpreadingChocolate:
                    shows = piece == "GD" || piece == "GD2";
                    break;
                default:
                    shows = draft_.isCell(r, c);
                    break;
                }
                cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = shows;
            }
        return cells;
    }

    // ---- the board's outline -------------------------------------------------------------------

    void shape() {
        // Portals take precedence: a plan with both portals and holes gets the gap and no cut
        // outline.
        if (plan_.has(kPortals)) {
            // A gap across the board that pieces cross by portals, one pair to each column.
            gapRow_ = random_.between(3, h() - 4);
            for (int c = 0; c < w(); ++c) {
                draft_.removeCell(gapRow_, c);
                // The entrance sits just above the gap and the exit just below it. Both get index
                // c + 1, which is unique to the column, and the layout check looks for partners by
                // index.
                draft_.setTop(gapRow_ - 1, c, "I", c + 1);
                draft_.setTop(gapRow_ + 1, c, "O", c + 1);
            }
            return;
        }
        if (!plan_.has(kHoles)) {
            if (random_.chance(0.3))
                cutCorners(0, 1), cutCorners(h() - 1, 1);
            return;
        }
        switch (random_.between(0, 4)) {
        case 0:
            cutCorners(0, 2), cutCorners(h() - 1, 2);
            break;
        case 1:
            cutCorners(0, 1), cutCorners(h() - 1, 3);
            break;
        // On width 8 the columns are 4 and 3, giving a hole two by two; on width 9 both calls hit
        // column 4, so the hole is one column wide.
        case 2: {
            const int mid = h() / 2;
            for (int r = mid - 1; r <= mid; ++r) {
                draft_.removeCell(r, w() / 2);
                draft_.removeCell(r, mirror(w() / 2));
            }
            break;
        }
        case 3:
            for (int r = h() / 2 - 1; r <= h() / 2 + 1; ++r)
                draft_.removeCell(r, 0), draft_.removeCell(r, mirror(0));
            break;
        default:
            cutCorners(0, 3);
            break;
        }
    }

    // Cuts a triangle of size k from both corners of the edge row `edge` (0 the top, h-1 the bottom).
    void cutCorners(int edge, int k) {
        // Each row further from the edge loses one cell less: k = 3 takes 3, 2 and 1 cells, six
        // from each corner. Any edge other than 0 is cut upwards.
        for (int i = 0; i < k; ++i)
            for (int c = 0; c < k - i; ++c) {
                const int r = edge == 0 ? i : edge - i;
                draft_.removeCell(r, c);
                draft_.removeCell(r, mirror(c));
            }
    }

    // ---- belts and pipes -----------------------------------------------------------------------

    bool fullRow(int row) const {
        // A missing cell or an existing top piece rules the row out, because a belt takes the
        // whole width.
        for (int c = 0; c < w(); ++c)
            if (!draft_.isCell(row, c) || draft_.hasTop(row, c))
                return false;
        return true;
    }

    void transfers() {
        if (plan_.has(kConveyor)) {
            // Gives up after six rows that do not fit, and the level then has no belt. load() has
            // no factor for belts, so the move formula needs no correction.
            for (int tries = 0; tries < 6; ++tries) {
                const int row = random_.between(2, h() - 3);
                if (!fullRow(row) || row == gapRow_ - 1 || row == gapRow_ + 1)
                    continue;
                const bool right = random_.chance(0.5);
                for (int c = 0; c < w(); ++c) {
                    // c counts along the belt's direction, not across the board: a leftward belt
                    // on width 8 starts at column 7. The first cell gets 1, the last 2 and those
                    // between 0; the path check follows paths from cells marked 1.
                    const int col = right ? c : mirror(c);
                    draft_.setPath(row, col, right ? "LHLR" : "LHRL", c == 0 ? 1 : c == w() - 1 ? 2 : 0);
                }
                break;
            }
        }
        if (plan_.has(kPipe)) {
            const bool right = random_.chance(0.5);
            const int length = random_.between(3, 4);
            // The pipe starts in a top corner and is laid whole or not at all, so an outline with
            // its top corners cut leaves it out.
            bool free = true;
            for (int c = 0; c < length; ++c)
                free = free && draft_.isCell(0, right ? c : mirror(c)) &&
                       !draft_.hasTop(0, right ? c : mirror(c));
            if (free)
                for (int c = 0; c < length; ++c)
                    draft_.setPath(0, right ? c : mirror(c), right ? "JR" : "JL",
                                   c == 0            ? 1
                                   : c == length - 1 ? 2
                                                     : 0);
        }
    }

    // ---- goals -----------------------------------------------------------------------------------

    std::string colour(int index) const { return kColours[static_cast<std::size_t>(index % colours_)]; }

    // people is keyed by piece, so a key used twice would have two target entries but a single
    // animal, the last one drawn.
    void addGoal(Json& target, Json& people, const std::string& key, int count) {
        target.push_back(Json{{key, count}});
        people[key] = kAnimals[static_cast<std::size_t>(random_.between(0, kAnimals.size() - 1))];
    }

    // Lays what the goal needs, fills objective_ and returns the work in the units of paceOf for
    // that goal. The work can differ from the count the player is shown, as with tiles of several
    // layers.
    double goal() {
        Json target = Json::array(), people = Json::object();
        double work = 0;
        switch (plan_.goal) {
        case GoalKind::Collect: {
            const int count = plan_.introduces ? 1 : random_.between(1, d_ > 0.3 ? 3 : 2);
            const int first = random_.between(0, colours_ - 1);
            int most = 0;
            for (int i = 0; i < count; ++i) {
                const int amount = random_.between(12, 18) + static_cast<int>(std::lround(16 * d_));
                most = std::max(most, amount);
                addGoal(target, people, colour(first + i), amount);
            }
            // The work rests on the largest amount, not the sum, plus 45% for each further colour:
            // three colours with a largest amount of 20 give 20 * 1.9 = 38.
            work = most * (1 + 0.45 * (count - 1));
            break;
        }
        case GoalKind::Cookies:
            work = addGoal(target, people, "CO1", cookies(false));
            break;
        case GoalKind::IceCreams:
            work = iceCreams(target, people);
            break;
        case GoalKind::Jam:
            work = jam(target, people);
            break;
        case GoalKind::Blockers:
            work = blockers(target, people);
            break;
        case GoalKind::Boss:
            work = boss();
            break;
        // Returns from inside the case, so this goal writes its target without a targetPeople
        // entry.
        case GoalKind::Treats: {
            const int amount = random_.between(16, 22) + static_cast<int>(std::lround(14 * d_));
            target.push_back(Json{{colour(random_.between(0, colours_ - 1)), amount}});
            scatterTops("T", 2 + static_cast<int>(std::lround(4 * d_)), 1, h() - 2);
            objective_["target"] = target;
            return amount;
        }
        case GoalKind::Chocolate:
            work = chocolate(target, people);
            break;
        case GoalKind::Cakes:
            work = cakes(target, people);
            break;
        }
        // boss() has already written its own keys into objective_, and the two lists are empty for
        // that goal.
        if (plan_.goal != GoalKind::Boss) {
            objective_["target"] = target;
            objective_["targetPeople"] = people;
        }
        return work;
    }

    // The goal shows the cells while the work is the layers: ten cells with thirteen layers make a
    // goal of 10 and return 13.
    int addGoal(Json& target, Json& people, const char* key, std::pair<int, int> cellsAndLayers) {
        addGoal(target, people, std::string(key), cellsAndLayers.first);
        return cellsAndLayers.second;
    }

    // Lays cookie tiles in one of a few patterns; returns the cells and the layers laid.
    std::pair<int, int> cookies(bool underBuried) {
        // Drawn even when underBuried later overrides the pattern, so both uses spend this draw.
        // Rows grow from 2 to 5 with difficulty; at 0.5 there are 4, so on height 8 pattern 0
        // starts at row 4 and pattern 2 at row 2.
        const int pattern = random_.between(0, 4);
        const int rows = 2 + static_cast<int>(std::lround(3 * d_));
        int cells = 0, layers = 0;
        for (int r = 0; r < h(); ++r)
            for (int c = 0; c < w(); ++c) {
                if (!draft_.isCell(r, c) || draft_.hasGround(r, c))
                    continue;
                bool laid = false;
                switch (pattern) {
                case 0:
                    laid = r >= h() - rows;
                    break;
                case 1:
                    laid = r <= 1 || r >= h() - 2 || c == 0 || c == w() - 1;
                    break;
                case 2:
                    laid = (r + c) % 2 == 0 && r >= h() - rows - 2;
                    break;
                case 3:
                    laid = r >= 2 && r <= h() - 3 && c >= 1 && c <= w() - 2 && (r >= h() - rows - 3);
                    break;
                default:
                    laid = r >= h() / 2 - 1 && (c <= 2 || c >= w() - 3);
                    break;
                }
                if (underBuried)
                    laid = draft_.hasBuried(r, c);
                if (!laid)
                    continue;
                int depth = random_.chance(0.15 + 0.5 * d_) ? 2 : 1;
                // At difficulty 0.5 a tile is double with chance 0.4, and 0.4 of those become
                // triple, so 16% overall. When the first test fails, even for a single tile, a
                // level introducing triples goes on to the second.
                if (depth == 2 && plan_.has(kTripleCookies) && random_.chance(0.4))
                    depth = 3;
                // The level bringing them in shows a fair share of them.
                else if (plan_.introduces == kTripleCookies && random_.chance(0.3))
                    depth = 3;
                draft_.setGround(r, c, "CO" + std::to_string(depth));
                ++cells;
                layers += depth;
            }
        return {cells, layers};
    }

    double iceCreams(Json& target, Json& people) {
        struct Shape {
            const char* key;
            int rows, cols;
        };
        static constexpr std::array<Shape, 4> shapes{
            {{"ICE1", 1, 1}, {"ICE2V", 2, 1}, {"ICE2H", 1, 2}, {"ICE4", 2, 2}}};
        const int wanted =
            3 + static_cast<int>(std::lround(3 * d_)) + (plan_.introduces ? 0 : random_.between(0, 1));
        int placed = 0;
        std::string first;
        for (int tries = 0; tries < 200 && placed < wanted; ++tries) {
            const Shape& shape = shapes[static_cast<std::size_t>(random_.between(0, shapes.size() - 1))];
            // The upper bounds keep the whole shape on the board: a shape two rows high on height
            // 8 starts no lower than row 6. The top two rows are never used.
            const int r0 = random_.between(2, h() - shape.rows), c0 = random_.between(0, w() - shape.cols);
            bool free = true;
            for (int r = r0; r < r0 + shape.rows; ++r)
                for (int c = c0; c < c0 + shape.cols; ++c)
                    free = free && draft_.isPlain(r, c);
            if (!free)
                continue;
            // Written only after the whole rectangle proved plain, so a failed try leaves the
            // draft as it was. The last argument is true for the top left cell alone, which marks
            // one anchor per shape.
            for (int r = r0; r < r0 + shape.rows; ++r)
                for (int c = c0; c < c0 + shape.cols; ++c)
                    draft_.setBuried(r, c, shape.key, r == r0 && c == c0);
            if (first.empty())
                first = shape.key;
            ++placed;
        }
        // Must follow the burying, since with true it lays tiles only on cells that hold something
        // buried. The goal counts the shapes placed, while the work is the layers over them.
        const std::pair<int, int> laid = cookies(true);
        addGoal(target, people, first.empty() ? std::string("ICE1") : first, placed);
        return laid.second;
    }

    double jam(Json& target, Json& people) {
        // Fewer seeds make a harder level: 6 at difficulty 0 and 2 at difficulty 1.
        const int seeds = plan_.introduces ? 5 : std::max(2, 6 - static_cast<int>(std::lround(4 * d_)));
        int laid = 0;
        for (int tries = 0; tries < 100 && laid < seeds; ++tries) {
            const int r = random_.between(1, h() - 2), c = random_.between(0, w() - 1);
            if (draft_.isCell(r, c) && !draft_.hasGround(r, c)) {
                draft_.setGround(r, c, "PDB");
                ++laid;
            }
        }
        // Uses the seeds really laid, because the tries can run out first. A board of 64 cells
        // with 4 seeds asks for 60.
        const int open = draft_.cellCount() - laid;
        addGoal(target, people, std::string("PDB"), open);
        return open;
    }

    double blockers(Json& target, Json& people) {
        int hits = 0;
        if (plan_.has(kStones)) {
            const int stones = 4 + static_cast<int>(std::lround(6 * d_));
            // Double stones count once in the goal but twice in the work: six of them make a goal
            // of 6 and 12 hits.
            const int placed =
                scatterPieces(plan_.has(kDoubleStones) ? "STONE2" : "STONE1", stones, 2, h() - 1);
            addGoal(target, people, std::string("STONE1"), placed);
            hits += placed * (plan_.has(kDoubleStones) ? 2 : 1);
        }
        // Cages also step in when no stone was placed, so a Blockers goal does not depend on the
        // plan naming a blocker. With both kinds present, each has its own target entry and their
        // hits add up.
        if (plan_.has(kCages) || hits == 0) {
            const int cages = 6 + static_cast<int>(std::lround(8 * d_));
            const int placed = scatterTops("X1", cages, 1, h() - 1);
            addGoal(target, people, std::string("X1"), placed);
            hits += placed;
        }
        return hits;
    }

    double boss() {
        const int first = random_.between(0, colours_ - 1);
        const int amount = random_.between(18, 24) + static_cast<int>(std::lround(20 * d_));
        // The hit points are the sum of the two colour amounts below, so the three values must
        // change together: an amount of 30 gives 60.
        objective_["wolfHp"] = 2 * amount;
        objective_["wolfbout"] = d_ > 0.5 ? 3 : 4;
        // Without stones the skill uses a third colour; with five or six colours, first + 2 cannot
        // fall on either target colour.
        objective_["wolfskill"] =
            Json{{plan_.has(kStones) ? std::string("STONE1") : colour(first + 2), 2 + (d_ > 0.6 ? 1 : 0)}};
        objective_["wolftarget"] = Json{{colour(first), amount}, {colour(first + 1), amount}};
        return 2 * amount;
    }

    double chocolate(Json& target, Json& people) {
        // A patch grown from the bottom middle.
        const int wanted = 5 + static_cast<int>(std::lround(9 * d_));
        int placed = 0, layers = 0;
        const int mid = w() / 2;
        // A ring is the larger of the row and column distances from the bottom middle cell. On an
        // 8 by 8 board, ring 0 is (7,4) alone and ring 1 holds up to five cells, (6,3) among them.
        // The limit is tested in all three loops, so the patch stops in mid-ring.
        for (int ring = 0; ring < h() && placed < wanted; ++ring)
            for (int r = h() - 1; r >= 0 && placed < wanted; --r)
                for (int c = 0; c < w() && placed < wanted; ++c) {
                    if (std::max(h() - 1 - r, std::abs(c - mid)) != ring || !draft_.isPlain(r, c))
                        continue;
                    const bool thick = random_.chance(0.1 + 0.4 * d_);
                    draft_.setPiece(r, c, thick ? "GD2" : "GD");
                    ++placed;
                    layers += thick ? 2 : 1;
                }
        addGoal(target, people, std::string("GD"), placed);
        return layers;
    }

    double cakes(Json& target, Json& people) {
        const int count = 2 + static_cast<int>(std::lround(2 * d_));
        // Needs no cell test, as no outline in shape() removes the middle of the top row. One
        // piece is laid here, whatever count the goal asks for.
        draft_.setPiece(0, w() / 2, "DG");
        for (int c = 0; c < w(); ++c)
            if (draft_.isCell(h() - 1, c) && !draft_.hasTop(h() - 1, c))
                draft_.setTop(h() - 1, c, "S");
        addGoal(target, people, std::string("DG"), count);
        // The low pace makes few goals last long: at difficulty 0.7 with load 1, a count of 3
        // gives 3 / (0.055 * 0.975) = 55.9, so 56 moves.
        return count;
    }

    // ---- blockers --------------------------------------------------------------------------------

    // Puts a piece on up to `count` plain cells between rows low and high, in mirrored pairs.
    int scatterPieces(const std::string& key, int count, int low, int high) {
        return scatter(count, low, high, [&](int r, int c) { draft_.setPiece(r, c, key); });
    }
    int scatterTops(const std::string& key, int count, int low, int high) {
        return scatter(count, low, high, [&](int r, int c) { draft_.setTop(r, c, key); });
    }

    template <class Put>
    int scatter(int count, int low, int high, Put put) {
        // Row high itself is left out, so h() - 1 spares the bottom row and h() includes it. Both
        // mirrored cells must be plain before either is filled. An odd count ends on a single
        // piece, and a middle column is filled once. Crowded boards can use up the 200 tries, so
        // goals must take the returned number, not the one asked for.
        int placed = 0;
        for (int tries = 0; tries < 200 && placed < count; ++tries) {
            const int r = random_.between(low, high - 1), c = random_.between(0, w() / 2);
            const int m = mirror(c);
            if (!draft_.isPlain(r, c) || !draft_.isPlain(r, m))
                continue;
            put(r, c);
            ++placed;
            if (m != c && placed < count) {
                put(r, m);
                ++placed;
            }
        }
        return placed;
    }

    // Under a Blockers goal, cages and stones were placed and counted by blockers(); more of them
    // here would not be in its target. Locks and fences are added under any goal.
    void obstacles() {
        const bool goalUses = plan_.goal == GoalKind::Blockers;
        if (plan_.has(kCages) && !goalUses)
            scatterTops(d_ > 0.45 && random_.chance(0.5) ? "X2" : "X1",
                        2 + static_cast<int>(std::lround(6 * d_)), 1, h() - 1);
        if (plan_.has(kLocks))
            scatterTops("Z", 2 + static_cast<int>(std::lround(4 * d_)), 1, h() - 1);
        if (plan_.has(kStones) && !goalUses)
            scatterPieces(plan_.has(kDoubleStones) ? "STONE2" : "STONE1",
                          2 + static_cast<int>(std::lround(4 * d_)), 2, h() - 1);
        if (plan_.has(kFences)) {
            // Lower-side fences across a middle row, with gaps the pieces slide around.
            const int row = random_.between(2, h() - 4);
            const std::string fence = d_ > 0.5 ? "SZ2" : "SZ1";
            // With start column 1 and width 8 the fences fall on columns 1, 4 and 7, less those
            // whose cell is not plain.
            for (int c = random_.between(0, 1); c < w(); c += 3)
                if (draft_.isPlain(row, c))
                    draft_.setTop(row, c, fence, 0, "0100");
        }
        // Two pieces within the last three rows. A Chocolate goal is left out because it has
        // already grown its own patch.
        if (plan_.has(kSpreadingChocolate) && plan_.goal != GoalKind::Chocolate)
            scatterPieces("GD", 2, h() - 3, h());
    }

    // Held by reference, so the plan must outlive the builder. Members are initialised in the
    // order declared here, and draft_ draws its size from random_, so random_ has to stay above
    // it.
    const LevelPlan& plan_;
    PackRandom random_;
    LevelDraft draft_;
    double d_;
    int colours_ = 5;
    // Far enough off the board that the rows beside it, -11 and -9, match no belt row when there
    // is no gap.
    int gapRow_ = -10;
    Json objective_ = Json::object();
};

} // namespace

// The builder lives only for this expression, so nothing carries over from one attempt to the
// next.
LevelMaker::Made LevelMaker::Make(const LevelPlan& plan, int attempt) {
    return Builder(plan, attempt).Build();
}

} // namespace sl
