#pragma once

#include <random>
#include <string>
#include <vector>

namespace sl::soak {

// A level file of random shape and contents, written from the cell texts the shipped levels use:
// holes, ground layers, locks, cages, fences, fleas, chocolate, stones and launchers on boards from
// 3 x 3 up to 16 x 16, with random goals, moves, star scores and spawn colours. Some of them cannot
// be played (a goal nothing brings, a first fill that cannot be made); the game must refuse those
// with a message rather than run them.
std::string randomLevel(std::mt19937_64& rng);

// A level of the pieces written (rows top first, one GameObj key per cell separated by blanks), with
// one goal, the refill drawing C to F and low star scores.
std::string fixedLevel(const std::vector<std::string>& rowsTopFirst, const std::string& goal, int count,
                       int moves);

} // namespace sl::soak
