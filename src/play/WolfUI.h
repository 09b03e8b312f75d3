#pragma once

#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"
#include "ui/HudFillBar.h"

#include <functional>
#include <optional>
#include <string>

namespace sl {

class Node;
class SequenceRunner;

// The boss's hit-point bar on boss levels: the shown fill falls towards the target by 0.01 every
// 0.03 s, the text shows the target's percentage (at least "1%" until the bar has run out), and four
// slots right of the bar carry the goal pictures. At 0 the bar reads "0%", hides and tells the boss to
// leave. The level run builds it on a node of its own above the board.
class WolfUI final {
  public:
    static constexpr double kStep = 0.03;
    static constexpr float kFall = 0.01f;
    // The bar's width in world units (its picture is 360 board pixels wide, 96 to a 0.76 cell).
    static constexpr float kBarWidth = 360 * 0.76f / 96;

    WolfUI(Node& node, SequenceRunner& runner);
    WolfUI(const WolfUI&) = delete;
    WolfUI& operator=(const WolfUI&) = delete;

    // The bar's target: fraction (0 … 1) while alive > 0, else 0; the percentage to show is
    // ⌊target · 100⌋ but at least 1, shown at once.
    void SetBlood(float alive, float fraction);
    // Starts the fill falling to the target.
    void UpdateBlood();

    // The four slots the goal pictures sit in (lWolf); each shows its picture itself.
    Node& Slot(int index) const;
    // Lifts the goal pictures above the tutorial's mask, or puts them back.
    void SetHighlighted(bool highlighted);

    // The fill shown, its target, and whether it is falling.
    float f_aspirine = 1;
    float f_Now_blood = 1;
    bool isUpdateSwtich = false;
    // The percentage text to show.
    std::string static_fBlood = "100%";
    // The bar has run out.
    bool emptied = false;
    // The fill has reached 0: the boss leaves.
    std::function<void()> onEmpty;

    Node& node;
    Node& wolfBlood() const { return fill_->node(); }
    Node& txtwolfBlood() const { return *text_; }

  private:
    Sequence run();
    void runOut();

    std::optional<HudFillBar> fill_;
    Node* text_ = nullptr;
    Node* slots_[4] = {};
    // Last, so it goes first.
    SequenceOwner sequences_;
};

} // namespace sl
