#include "play/WolfUI.h"

#include "platform/Node.h"

#include <algorithm>
#include <cmath>

namespace sl {

namespace {

constexpr double kFirstStep = 0.001;
// Float steps of 0.01 do not land exactly on a target of whole percents.
constexpr float kSlack = 1e-4f;
// The goal pictures line up right of the bar, level with it: above it stand the goal counters.
constexpr float kSlotGap = 0.4f;
constexpr float kFirstSlotX = WolfUI::kBarWidth / 2 + 0.25f;

} // namespace

WolfUI::WolfUI(Node& node, SequenceRunner& runner) : node(node), sequences_(runner) {
    Node& track = node.createChild("Track");
    track.picture = "UI/hud/boss_track";
    Node& fill = node.createChild("wolfBlood");
    fill.picture = "UI/hud/boss_fill";
    fill.sortingOrder = 1;
    fill_.emplace(fill, kBarWidth);
    text_ = &node.createChild("txtwolfBlood");
    text_->position = {0, 0, -0.1f};
    text_->sortingOrder = 4;
    text_->textSize = 30;
    text_->text = static_fBlood;
    for (int slot = 0; slot < 4; ++slot) {
        slots_[slot] = &node.createChild("lWolf" + std::to_string(slot));
        slots_[slot]->position = {kFirstSlotX + static_cast<float>(slot) * kSlotGap, 0, 0};
    }
    SetHighlighted(false);
    sequences_.start(run());
}

Node& WolfUI::Slot(int index) const {
    // An index out of range gives the nearest slot: -1 gives slot 0 and 7 gives slot 3.
    return *slots_[std::clamp(index, 0, 3)];
}

void WolfUI::SetHighlighted(bool highlighted) {
    // Above the bar (its fill is 1), the odd slots over the even ones where they overlap.
    for (int slot = 0; slot < 4; ++slot)
        slots_[slot]->sortingOrder = (highlighted ? 1001 : 2) + slot % 2;
}

void WolfUI::SetBlood(float alive, float fraction) {
    f_Now_blood = alive > 0 ? std::clamp(fraction, 0.0f, 1.0f) : 0.0f;
    const int percent = static_cast<int>(std::floor(f_Now_blood * 100 + kSlack));
    // A fraction of 0.004 floors to 0 and shows "1%", and so does a target of 0; "0%" is written
    // only by runOut.
    static_fBlood = std::to_string(std::max(percent, 1)) + "%";
    if (!emptied)
        text_->text = static_fBlood;
}

void WolfUI::UpdateBlood() {
    isUpdateSwtich = true;
}

void WolfUI::runOut() {
    // Set before onEmpty is called, so a SetBlood from the callback cannot replace the "0%" text.
    emptied = true;
    isUpdateSwtich = false;
    f_aspirine = 0;
    fill_->set(0);
    static_fBlood = "0%";
    text_->text = static_fBlood;
    node.visible = false;
    if (onEmpty)
        onEmpty();
}

Sequence WolfUI::run() {
    co_await Wait{kFirstStep};
    while (!emptied) {
        // A fall from 0.50 to 0.47 takes three steps. A target above the fill is reached in a
        // single step, because the larger value wins.
        if (isUpdateSwtich) {
            // The last step lands on the target rather than a hair beside it.
            f_aspirine = std::max(f_aspirine - kFall, f_Now_blood);
            if (f_aspirine <= f_Now_blood + kSlack) {
                f_aspirine = f_Now_blood;
                isUpdateSwtich = false;
            }
            // Tested after snapping to the target, so a target of 0 ends here rather than drawing
            // an empty bar and polling on.
            if (f_aspirine <= kSlack) {
                runOut();
                co_return;
            }
            fill_->set(f_aspirine);
            text_->text = static_fBlood;
        }
        co_await Wait{kStep};
    }
}

} // namespace sl
