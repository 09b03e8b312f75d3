// The candy wheel ("QP", specialtype "205"): a 2×2 piece whose quarters each fill one of their two
// segments per swap when hit; with all eight segments full it clears the board in rings round its
// block, and starts empty again.
#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/CalcScore.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/EffectSpawner.h"
#include "board/RemoveControlle.h"
#include "board/SkillController.h"
#include "platform/Node.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace sl {

namespace {

// Segments filled by the hits on each quarter, first one first.
constexpr int kSegments[4][2] = {{1, 2}, {3, 4}, {7, 8}, {5, 6}};
constexpr double kGrowSoundDelay = 0.3;
// The wave: rings round the block as far as the colour bombs reach, one every 0.1 s, each ring's
// pieces waiting three removal delays more than the ring before.
constexpr int kWaveReach = 9;
constexpr float kWaveIndexPerRing = 3;
constexpr double kRingWait = 0.1;

std::string segmentName(int segment) {
    return "Segment" + std::to_string(segment);
}

} // namespace

CandyObj* CandyObj::Anchor() const {
    int row = candy.Position.r(), col = candy.Position.c();
    // The part numbered 1 stands right of the anchor, 2 below it and 3 below and right.
    switch (index) {
    case 1:
        col -= 1;
        break;
    case 2:
        row += 1;
        break;
    case 3:
        row += 1;
        col -= 1;
        break;
    default:
        return const_cast<CandyObj*>(this);
    }
    CandyObj* anchor = scene_.candies().CandyAt(row, col);
    return anchor != nullptr && anchor->candy.Key == candy.Key && anchor->index == 0 ? anchor : nullptr;
}

void CandyObj::qingPing() {
    // A blast that reached a quarter only hit it.
    candy.isSkillRemove = false;
    candy.isSkillRemoveC = false;
    CandyObj* wheel = Anchor();
    if (wheel == nullptr || wheel->isUseQP || index < 0 || index > 3)
        return;
    const std::size_t quarter = static_cast<std::size_t>(index);
    if (wheel->isQingpingList[quarter])
        return;
    int filled = 0;
    for (int segment : kSegments[quarter])
        if (!wheel->isQingping[static_cast<std::size_t>(segment - 1)]) {
            filled = segment;
            break;
        }
    if (filled == 0)
        return; // both segments of this quarter are full
    wheel->isQingpingList[quarter] = true;
    wheel->isQingping[static_cast<std::size_t>(filled - 1)] = true;
    wheel->node.clip = "Wheel/color" + std::to_string(filled);
    wheel->node.clipProgress = 0;
    Node& segment = wheel->node.createChild(segmentName(filled));
    segment.picture = "Candy/QP/segment/" + std::to_string(filled);
    scene_.remove().PlayLater("circle_candy_grow", kGrowSoundDelay);
    const bool full =
        std::all_of(wheel->isQingping.begin(), wheel->isQingping.end(), [](bool s) { return s; });
    if (full)
        wheel->PDestroyQP();
}

void CandyObj::PDestroyQP() {
    if (isUseQP)
        return;
    isUseQP = true;
    sequences_.start(WheelWave());
}

Sequence CandyObj::WheelWave() {
    // The block: the anchor's row and the one below, its column and the one to the right.
    const int top = candy.Position.r(), left = candy.Position.c();
    const SkillController& skills = scene_.skills();
    CalcScore& score = scene_.score();
    const CandySpawner& candies = scene_.candies();
    std::vector<CandyObj*> taken;
    for (int k = 0; k <= kWaveReach; ++k) {
        taken.clear();
        for (int c = left - k; c <= left + 1 + k; ++c)
            for (int r = top - 1 - k; r <= top + k; ++r) {
                if (!skills.CheckRemove(r, c))
                    continue;
                CandyObj* piece = candies.CandyAt(r, c);
                if (piece->Anchor() == this)
                    continue; // the wheel itself
                piece->candy.RemoveIndex = kWaveIndexPerRing * static_cast<float>(k);
                taken.push_back(piece);
            }
        int sum = 0;
        for (CandyObj* piece : taken) {
            // The wave takes specials as plain pieces: they do not go off.
            piece->candy.skillType = SkillType::NONE;
            if (piece->candy.isProtect)
                continue;
            piece->candy.isSkillRemove = true;
            piece->Destroy();
            score.KillOneCandy();
            sum += score.iCandyBase;
        }
        scene_.effects().CreateScoreBubble(top, left, sum, candy.CandyType);
        co_await Wait{kRingWait};
    }
    isQingping = {};
    for (int segment = 1; segment <= 8; ++segment)
        if (Node* picture = node.findChild(segmentName(segment)))
            node.destroyChild(*picture);
    node.clip.clear();
    isUseQP = false;
}

// A piece from the pool keeps nothing of the jar or wheel it was: the first picture of each wheel
// quarter, and every content, shot and jelly. Every new piece comes through here, so the children are
// read once rather than searched by each name.
void CandyObj::ResetFigure() {
    if (node.children().empty())
        return;
    std::array<bool, 9> segmentSeen{};
    std::vector<Node*> figure;
    for (const auto& child : node.children()) {
        const std::string_view name = child->name();
        if (name.size() == 8 && name.starts_with("Segment") && name[7] >= '1' && name[7] <= '8') {
            bool& seen = segmentSeen[static_cast<std::size_t>(name[7] - '0')];
            if (!seen)
                figure.push_back(child.get());
            seen = true;
        } else if (name == "Content" || name == "Shot" || name == "Jelly") {
            figure.push_back(child.get());
        }
    }
    for (Node* part : figure)
        node.destroyChild(*part);
}

} // namespace sl
