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

int PackRandom::between(int low, int high) {
    if (high <= low)
        return low;
    const auto span = static_cast<std::uint64_t>(high - low) + 1;
    return low + static_cast<int>(next() % span);
}

double PackRandom::unit() {
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

bool PackRandom::chance(double p) {
    return unit() < p;
}

namespace {

struct Lesson {
    GoalKind goal;
    unsigned features;
    bool introduces;
};

using G = GoalKind;

// Levels 12 to 60. The shipped levels 1-11 bring in the goal kinds and most blockers; this course
// practises each, brings in triple cookies, rock candy, six colours and mixed boards one at a time,
// then combines them. Every tenth level is the hard one.
constexpr std::array<Lesson, 49> kCourse{{
    {G::Collect, kHoles, false},                  // 12
    {G::Cookies, 0, false},                       // 13
    {G::Collect, kCages, false},                  // 14
    {G::Treats, kCages, false},                   // 15
    {G::Chocolate, 0, false},                     // 16
    {G::Cookies, kHoles, false},                  // 17
    {G::Collect, kLocks, false},                  // 18
    {G::IceCreams, 0, false},                     // 19
    {G::Cookies, kCages, false},                  // 20
    {G::Blockers, kStones, true},                 // 21 rock candy
    {G::Cakes, kPortals, false},                  // 22
    {G::Collect, kPortals, false},                // 23
    {G::Jam, 0, false},                           // 24
    {G::Cookies, kStones, false},                 // 25
    {G::Collect, kSixColours, true},              // 26 six colours
    {G::IceCreams, kFences, false},               // 27
    {G::Chocolate, kLocks, false},                // 28
    {G::Treats, kCages | kHoles, false},          // 29
    {G::Boss, 0, false},                          // 30
    {G::Cookies, kTripleCookies, true},           // 31 triple cookies
    {G::Collect, kConveyor, false},               // 32
    {G::Blockers, kCages, false},                 // 33
    {G::Jam, kHoles, false},                      // 34
    {G::Cakes, kPortals | kStones, false},        // 35
    {G::IceCreams, kStones, false},               // 36
    {G::Collect, kPipe, false},                   // 37
    {G::Chocolate, kFences, false},               // 38
    {G::Cookies, kConveyor, false},               // 39
    {G::Jam, kStones, false},                     // 40
    {G::Blockers, kStones | kDoubleStones, true}, // 41 double rock candy
    {G::Treats, kLocks, false},                   // 42
    {G::IceCreams, kTripleCookies, false},        // 43
    {G::Collect, kCages | kLocks, false},         // 44
    {G::Boss, kHoles, false},                     // 45
    {G::Cookies, kPortals, false},                // 46
    {G::Chocolate, kCages, false},                // 47
    {G::Cakes, kStones, false},                   // 48
    {G::Collect, kSixColours | kHoles, false},    // 49
    {G::IceCreams, kConveyor | kFences, false},   // 50
    {G::Jam, kCages, false},                      // 51
    {G::Blockers, kCages | kDoubleStones, false}, // 52
    {G::Cookies, kTripleCookies | kLocks, false}, // 53
    {G::Treats, kStones, false},                  // 54
    {G::Chocolate, kSpreadingChocolate, true},    // 55 chocolate that grows back
    {G::Collect, kPortals | kCages, false},       // 56
    {G::IceCreams, kPipe, false},                 // 57
    {G::Cakes, kLocks, false},                    // 58
    {G::Jam, kConveyor, false},                   // 59
    {G::Boss, kStones, false},                    // 60
}};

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
    const double pack = std::pow(std::min(1.0, (number - 1) / 919.0), 0.7);
    const int inTen = (number - 1) % 10; // 0 … 9
    double d = 0.12 + 0.38 * pack + 0.025 * inTen;
    if (hard)
        d += 0.35;
    return std::clamp(d, 0.0, 1.0);
}

} // namespace

LevelPlan LevelPlan::For(int number, std::uint64_t packSeed) {
    LevelPlan plan;
    plan.number = number;
    PackRandom random(packSeed * 1000003ull + static_cast<std::uint64_t>(number));
    plan.seed = random.next();
    plan.hard = number % 10 == 0;
    const auto course = static_cast<std::size_t>(number - 12);
    if (number >= 12 && course < kCourse.size()) {
        const Lesson& lesson = kCourse[course];
        plan.goal = lesson.goal;
        plan.features = lesson.features;
        plan.introduces = lesson.introduces;
    } else {
        plan.goal = drawGoal(random);
        const int extra = plan.hard ? random.between(1, 3) : random.between(0, 2);
        for (int i = 0; i < extra; ++i)
            plan.features |= kFeatures[static_cast<std::size_t>(random.between(0, kFeatures.size() - 1))];
        if (plan.goal == G::Blockers && !plan.has(kCages) && !plan.has(kStones))
            plan.features |= random.chance(0.5) ? kCages : kStones;
    }
    plan.difficulty = plan.introduces ? 0.05 : curve(number, plan.hard);
    return plan;
}

} // namespace sl
