#pragma once

#include "data/SkillType.h"

#include <cstdint>
#include <string>

namespace sl {

// The kind of a level; DIBAN exists only in level files and loads as COMMON with the floor-cover flag.
enum class LevelsType { NONE = 0, COMMON = 1, TIGER = 2, WOLF = 3, DIBAN = 4 };

// The animal that carries a goal on screen.
enum class SpritePeopleType {
    cow = 0,
    dog = 1,
    elephant = 2,
    leopard = 3,
    penguin = 4,
    hippo = 5,
    eagle = 6,
    crocodile = 7,
    owl = 8,
    sloth = 9,
};

// One goal, boss value or spawn colour of a level.
struct LevelObject {
    std::string key;
    std::int32_t value = 0;
    bool operator==(const LevelObject&) const = default;
};

struct LevelObjectPeople {
    std::string key;
    SpritePeopleType value = SpritePeopleType::cow;
    bool operator==(const LevelObjectPeople&) const = default;
};

// Which special each remaining move becomes after a win.
struct LevelMoveChangeSkill {
    SkillType key = SkillType::NONE;
    std::int32_t value = 0;
    bool operator==(const LevelMoveChangeSkill&) const = default;
};

// Columns and rows of the visible board.
struct Size {
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool operator==(const Size&) const = default;
};

} // namespace sl
