/*
 * Turns a level number and a pack seed into a plan: goal, obstacle bits, difficulty and a board
 * seed. LevelPlan::For starts a PackRandom from the two inputs alone, so levels can be planned in
 * any order and come out the same. Levels 12 to 60 read goal and obstacles from kCourse; other
 * numbers draw them with drawGoal and kFeatures. Each draw moves the one generator on, so adding,
 * dropping or reordering draws changes the drawn levels of existing pack seeds.
 */
#include "data/LevelPlan.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sl {

std::uint64_t PackRandom::next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Takes the remainder of one draw: between(0, 99) has a span of 100, so a draw of 1234 gives 34.
// When high is not above low it returns low without drawing, which leaves the sequence where it
// was. high - low is computed as an int and has to fit in one.
int PackRandom::between(int low, int high) {
    if (high <= low)
        return low;
    const auto span = static_cast<std::uint64_t>(high - low) + 1;
    return low + static_cast<int>(next() % span);
}

// Keeps the top 53 bits, as many as a double holds exactly, and scales them by 2^-53, so the
// result can be 0 but stays below 1.
double PackRandom::unit() {
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

// Since unit() stays below 1, a p of 1 always passes and a p of 0 never does; both still use up
// one draw.
bool PackRandom::chance(double p) {
    return unit() < p;
}

namespace {

// LevelPlan::For copies features and introduces separately, so a bit named in introduces must
// stand in features too, or the level would present a mechanic it does not carry.
struct Lesson {
    GoalKind goal;
    unsigned features;
    // The feature this lesson brings in, 0 for none.
    unsigned introduces;
};

using G = GoalKind;

// Levels 12 to 60. The shipped levels 1-11 bring in the goal kinds and most blockers; this course
// practises each, brings in triple cookies, rock candy, six colours and mixed boards one at a time,
// then combines them. Every tenth level is the hard one.
constexpr std::array<Lesson, 49> kCourse{{
    {G::Collect, kHoles, 0},                                  // 12
    {G::Cookies, 0, 0},                                       // 13
    {G::Collect, kCages, 0},                                  // 14
    {G::Treats, kCages, 0},                                   // 15
    {G::Chocolate, 0, 0},                                     // 16
    {G::Cookies, kHoles, 0},                                  // 17
    {G::Collect, kLocks, 0},                                  // 18
    {G::IceCreams, 0, 0},                                     // 19
    {G::Cookies, kCages, 0},                                  // 20
    {G::Blockers, kStones, kStones},                          // 21 rock candy
    {G::Cakes, kPortals, 0},                                  // 22
    {G::Collect, kPortals, 0},                                // 23
    {G::Jam, 0, 0},                                           // 24
    {G::Cookies, kStones, 0},                                 // 25
    {G::Collect, kSixColours, kSixColours},                   // 26 six colours
    {G::IceCreams, kFences, 0},                               // 27
    {G::Chocolate, kLocks, 0},                                // 28
    {G::Treats, kCages | kHoles, 0},                          // 29
    {G::Boss, 0, 0},                                          // 30
    {G::Cookies, kTripleCookies, kTripleCookies},             // 31 triple cookies
    {G::Collect, kConveyor, 0},                               // 32
    {G::Blockers, kCages, 0},                                 // 33
    {G::Jam, kHoles, 0},                                      // 34
    {G::Cakes, kPortals | kStones, 0},                        // 35
    {G::IceCreams, kStones, 0},                               // 36
    {G::Collect, kPipe, 0},                                   // 37
    {G::Chocolate, kFences, 0},                               // 38
    {G::Cookies, kConveyor, 0},                               // 39
    {G::Jam, kStones, 0},                                     // 40
    {G::Blockers, kStones | kDoubleStones, kDoubleStones},    // 41 double rock candy
    {G::Treats, kLocks, 0},                                   // 42
    {G::IceCreams, kTripleCookies, 0},                        // 43
    {G::Collect, kCages | kLocks, 0},                         // 44
    {G::Boss, kHoles, 0},                                     // 45
    {G::Cookies, kPortals, 0},                                // 46
    {G::Chocolate, kCages, 0},                                // 47
    {G::Cakes, kStones, 0},                                   // 48
    {G::Collect, kSixColours | kHoles, 0},                    // 49
    {G::IceCreams, kConveyor | kFences, 0},                   // 50
    {G::Jam, kCages, 0},                                      // 51
    {G::Blockers, kCages | kDoubleStones, 0},                 // 52
    {G::Cookies, kTripleCookies | kLocks, 0},                 // 53
    {G::Treats, kStones, 0},                                  // 54
    {G::Chocolate, kSpreadingChocolate, kSpreadingChocolate}, // 55 chocolate that grows back
    {G::Collect, kPortals | kCages, 0},                       // 56
    {G::IceCreams, kPipe, 0},                                 // 57
    {G::Cakes, kLocks, 0},                                    // 58
    {G::Jam, kConveyor, 0},                                   // 59
    {G::Boss, kStones, 0},                                    // 60
}};

// Paired by index with kGoalWeights, so both lists must keep the same order and length.
constexpr std::array<GoalKind, 9> kGoals{G::Collect, G::Cookies, G::IceCreams, G::Jam,  G::Blockers,
                                         G::Boss,    G::Treats,  G::Chocolate, G::Cakes};
// How often each goal kind comes up past the course, in the order above.
constexpr std::array<int, 9> kGoalWeights{24, 18, 12, 9, 10, 5, 8, 8, 6};

constexpr std::array<Feature, 12> kFeatures{kHoles,         kCages,        kLocks,
                                            kStones,        kFences,       kPortals,
                                            kConveyor,      kPipe,         kSpreadingChocolate,
                                            kTripleCookies, kDoubleStones, kSixColours};

GoalKind drawGoal(PackRandom& random) {
    int total = 0;
    for (int weight : kGoalWeights)
        total += weight;
    // The weights add up to 100, so pick runs from 0 to 99. A pick of 45 loses 24 for Collect and
    // 18 for Cookies; the 3 left is under 12, which gives IceCreams.
    int pick = random.between(0, total - 1);
    for (std::size_t i = 0; i < kGoals.size(); ++i) {
        if (pick < kGoalWeights[i])
            return kGoals[i];
        pick -= kGoalWeights[i];
    }
    return G::Collect;
}

// The level's place on the curve: a slow rise over the pack, a rise within each ten, the tenth the
// peak, the first of the next ten a rest.
double curve(int number, bool hard) {
    // Needs number to be at least 1: a negative base with a fractional exponent gives NaN. The
    // rise is complete at level 920 and stays flat after it.
    const double pack = std::pow(std::min(1.0, (number - 1) / 919.0), 0.7);
    const int inTen = (number - 1) % 10; // 0 … 9
    double d = 0.12 + 0.38 * pack + 0.025 * inTen;
    if (hard)
        d += 0.35;
    // Level 920 adds up to 0.12 + 0.38 + 0.225 + 0.35 = 1.075, which is cut to 1.
    return std::clamp(d, 0.0, 1.0);
}

} // namespace

LevelPlan LevelPlan::For(int number, std::uint64_t packSeed) {
    LevelPlan plan;
    plan.number = number;
    PackRandom random(packSeed * 1000003ull + static_cast<std::uint64_t>(number));
    // Drawn before the branch, so the board seed does not depend on how the goal and features are
    // chosen.
    plan.seed = random.next();
    plan.hard = number % 10 == 0;
    const auto course = static_cast<std::size_t>(number - 12);
    // Below 12 the subtraction wraps to a huge index, and the first test rules that out by name.
    // Level 60 is index 48, the last lesson; level 61 is the first past the course to be drawn.
    if (number >= 12 && course < kCourse.size()) {
        const Lesson& lesson = kCourse[course];
        plan.goal = lesson.goal;
        plan.features = lesson.features;
        plan.introduces = lesson.introduces;
    } else {
        plan.goal = drawGoal(random);
        const int extra = plan.hard ? random.between(1, 3) : random.between(0, 2);
        // The same feature can come up twice, so extra is an upper limit on the bits set.
        for (int i = 0; i < extra; ++i)
            plan.features |= kFeatures[static_cast<std::size_t>(random.between(0, kFeatures.size() - 1))];
        // Gives a Blockers goal something to break. kDoubleStones is a bit of its own and does not
        // count as kStones here.
        if (plan.goal == G::Blockers && !plan.has(kCages) && !plan.has(kStones))
            plan.features |= random.chance(0.5) ? kCages : kStones;
    }
    // 0.05 lies under the curve's lowest value of 0.12, so a level that brings in a mechanic is
    // gentler than any other.
    plan.difficulty = plan.introduces != 0 ? 0.05 : curve(number, plan.hard);
    return plan;
}

} // namespace sl
