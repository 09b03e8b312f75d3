#pragma once

#include <cstdint>
#include <string>

namespace sl {

// What a made level asks of the player, in the order of the level-select table's goal kinds (the
// number is the table's "type").
enum class GoalKind {
    Collect = 1,
    Cookies = 2,
    IceCreams = 3,
    Jam = 4,
    Blockers = 5,
    Boss = 6,
    Treats = 7,
    Chocolate = 8,
    Cakes = 9,
};

// The obstacles and transfers a made level may carry, as bits.
enum Feature : unsigned {
    kHoles = 1u << 0,
    kCages = 1u << 1,
    kLocks = 1u << 2,
    kStones = 1u << 3,
    kFences = 1u << 4,
    kPortals = 1u << 5,
    kConveyor = 1u << 6,
    kPipe = 1u << 7,
    kSpreadingChocolate = 1u << 8,
    kTripleCookies = 1u << 9,
    kDoubleStones = 1u << 10,
    kSixColours = 1u << 11,
};

// The plan of one level of the pack past the shipped first ones: its goal, its mechanics and how hard
// it is meant to be. The first sixty follow a written course (each mechanic brought in on an easy
// level, practised, then combined with the others); later levels are drawn from a seed out of what
// the course has brought in, with a harder level closing every ten.
struct LevelPlan {
    int number = 0;
    GoalKind goal = GoalKind::Collect;
    unsigned features = 0;
    // 0 the gentlest, 1 the hardest the pack asks.
    double difficulty = 0;
    // The mechanic (a Feature bit) this level brings in, 0 for none: such a level is kept easy and
    // runs a guided tutorial that shows it.
    unsigned introduces = 0;
    // The level that closes its ten: meant to be won about a third of the time.
    bool hard = false;
    // The seed its board is drawn from.
    std::uint64_t seed = 0;

    bool has(Feature feature) const { return (features & feature) != 0; }

    // The plan of level `number` (12 or above) of the pack drawn from packSeed.
    static LevelPlan For(int number, std::uint64_t packSeed);
};

// A small random source of its own, so that a pack drawn from a seed is the same on every machine
// and library (the standard distributions are not).
class PackRandom final {
  public:
    explicit PackRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // An integer in [low, high].
    int between(int low, int high);
    // True with this chance.
    bool chance(double p);
    double unit();

  private:
    std::uint64_t state_;
};

} // namespace sl
