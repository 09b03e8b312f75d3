// Fences on the sides of a cell ("SZ1" … "SZ4", and the iron "SZB" that never breaks): a removal
// hits the fences of its own cell and the facing sides of its four neighbours, and each side loses
// at most one level per detection pass.
#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/BoardSounds.h"
#include "board/CandyObj.h"
#include "board/TopObj.h"
#include "board/TopSpawner.h"
#include "platform/Node.h"

#include <array>

namespace sl {

namespace {

constexpr const char* kIronFence = "SZB";

// The level below a fence level ("" when the side goes).
std::string lowerFence(const std::string& key) {
    if (key == "SZ4")
        return "SZ3";
    if (key == "SZ3")
        return "SZ2";
    if (key == "SZ2")
        return "SZ1";
    return {};
}

struct Side {
    Watched<bool> TopObj::*fence;
    std::string TopObj::*key;
    bool TopObj::*hit;
};

// Sides 1 upper, 2 lower, 3 left, 4 right.
constexpr std::array<Side, 4> kSides{{
    {&TopObj::top1, &TopObj::topKey1, &TopObj::isRemoveSZ2},
    {&TopObj::top2, &TopObj::topKey2, &TopObj::isRemoveSZ3},
    {&TopObj::top3, &TopObj::topKey3, &TopObj::isRemoveSZ4},
    {&TopObj::top4, &TopObj::topKey4, &TopObj::isRemoveSZ5},
}};

const char* sideName(int side) {
    static constexpr const char* kNames[] = {"Fence1", "Fence2", "Fence3", "Fence4"};
    return kNames[side - 1];
}

} // namespace

void TopObj::ShowFences() {
    // The holder shows nothing itself: each side draws its own fence at its own level.
    node.picture.clear();
    for (int side = 1; side <= 4; ++side) {
        const Side& s = kSides[static_cast<std::size_t>(side - 1)];
        Node* picture = node.findChild(sideName(side));
        if (!(this->*s.fence)) {
            if (picture != nullptr)
                node.destroyChild(*picture);
            continue;
        }
        if (picture == nullptr)
            picture = &node.createChild(sideName(side));
        picture->picture = "Fence/" + this->*s.key + "/" + std::to_string(side);
    }
}

bool TopObj::LowerSide(int side) {
    const Side& s = kSides[static_cast<std::size_t>(side - 1)];
    std::string& key = this->*s.key;
    if (key == kIronFence)
        return false;
    if (const std::string& sound = scene_.kinds().top(key).sound; !sound.empty())
        scene_.sounds().play(sound, 0);
    key = lowerFence(key);
    if (key.empty())
        this->*s.fence = false;
    ShowFences();
    return true;
}

void TopObj::RemvoeSZ() {
    if (!kind->isFence || isRemoveSZ || isRemove)
        return;
    isRemoveSZ = true;
    bool lowered = false;
    for (int side = 1; side <= 4; ++side) {
        const Side& s = kSides[static_cast<std::size_t>(side - 1)];
        if (!(this->*s.fence) || this->*s.hit)
            continue;
        this->*s.hit = true;
        lowered = LowerSide(side) || lowered;
    }
    if (lowered && !top1 && !top2 && !top3 && !top4)
        Leave(0); // no side left: the holder goes too
}

void TopObj::RemvoeSZ2(int side) {
    if (side < 1 || side > 4 || !kind->isFence || isRemoveSZ || isRemove)
        return;
    const Side& s = kSides[static_cast<std::size_t>(side - 1)];
    if (!(this->*s.fence) || this->*s.hit)
        return;
    this->*s.hit = true;
    if (LowerSide(side) && !top1 && !top2 && !top3 && !top4)
        Leave(0);
}

void CandyObj::CheckRemoveTop() {
    const int row = candy.Position.r(), col = candy.Position.c();
    const TopSpawner& tops = scene_.tops();
    if (TopObj* own = tops.TopAt(row, col))
        own->RemvoeSZ();
    // The facing side of each neighbour: the lower side of the cell above, the upper side of the
    // cell below, the right side of the cell to the left, the left side of the cell to the right.
    if (TopObj* above = tops.TopAt(row + 1, col))
        above->RemvoeSZ2(2);
    if (TopObj* below = tops.TopAt(row - 1, col))
        below->RemvoeSZ2(1);
    if (TopObj* left = tops.TopAt(row, col - 1))
        left->RemvoeSZ2(4);
    if (TopObj* right = tops.TopAt(row, col + 1))
        right->RemvoeSZ2(3);
}

} // namespace sl
