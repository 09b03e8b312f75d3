/*
 * Shows the held tasks and turns taps into claims and replacements. The rules decide and save;
 * after a change the panel redraws all entries through showTasks instead of patching one. Entries
 * are packed, so an entry's index is not its slot, and the handlers pass on the slot stored in the
 * entry.
 */
#include "progress/ChallengePanel.h"

#include "platform/Node.h"
#include "progress/ChallengeRules.h"
#include "ui/BaseUIAnimation.h"
#include "ui/Text.h"
#include "ui/UI.h"

#include <vector>

namespace sl {

// detail belongs to the base class and so exists before the entries take references into it.
ChallengePanel::ChallengePanel(Services services)
    : services_(std::move(services)), objs_{ChallengeObj(detail.objs[0]), ChallengeObj(detail.objs[1]),
                                            ChallengeObj(detail.objs[2])} {}

ChallengePanel::~ChallengePanel() {
    if (panel == this)
        panel = nullptr;
}

void ChallengePanel::InitUI() {
    panel = this;
    detail.title_Text->setText(languageText("Challenge_Title"));
    detail.Tip_Text->setText(languageText("Challenge_ReplaceTip"));
    showTasks();
}

void ChallengePanel::showTasks() {
    const ChallengeRules& rules = services_.rules;
    const auto text = [this](const std::string& key) { return languageText(key); };
    std::size_t shown = 0;
    for (int slot = 1; slot <= ChallengeRules::kSlots; ++slot) {
        const int id = rules.TaskInSlot(slot);
        if (!rules.Task(id))
            continue;
        // With tasks in slots 1 and 3, entry 0 shows slot 1 and entry 1 shows slot 3. kSlots must
        // not exceed the size of objs_.
        objs_[shown++].InitObj(rules, id, slot, text);
    }
    for (std::size_t entry = shown; entry < objs_.size(); ++entry)
        objs_[entry].Hide();
    const bool replaced = rules.ReplacedToday();
    for (ChallengeObj& obj : objs_)
        obj.GreyReplace(replaced);
    detail.NoTask->visible = shown == 0;
}

const ChallengeObj* ChallengePanel::ObjOfSlot(int slot) const {
    // Hidden entries carry slot 0, so ask for a slot from 1 up.
    for (const ChallengeObj& obj : objs_)
        if (obj.slot == slot)
            return &obj;
    return nullptr;
}

bool ChallengePanel::PlaceholderShown() const {
    return detail.NoTask->visible;
}

void ChallengePanel::sound(const std::string& key) const {
    if (services_.playSound)
        services_.playSound(key);
}

void ChallengePanel::OnBtn1(std::size_t entry) {
    const ChallengeObj& obj = objs_.at(entry);
    // complete dates from the last redraw; Claim checks the stored progress again.
    if (!inFront() || obj.slot == 0 || !obj.complete)
        return;
    sound("button");
    const ChallengeRules::Claimed claimed = services_.rules.Claim(obj.slot);
    if (claimed.refusal != ChallengeRules::Refusal::None)
        return;
    std::vector<int> ids, counts;
    for (const TaskReward& reward : claimed.rewards) {
        ids.push_back(reward.id);
        counts.push_back(reward.count);
    }
    if (BaseUIAnimation::action)
        BaseUIAnimation::action->ShowProp(ids, counts);
    // The claim emptied a slot and may have added a task, so entries can move up.
    showTasks();
}

void ChallengePanel::OnBtn2(std::size_t entry) {
    const ChallengeObj& obj = objs_.at(entry);
    if (!inFront() || obj.slot == 0)
        return;
    sound("button");
    const ChallengeRules::Replaced replaced = services_.rules.Replace(obj.slot);
    // Nothing was paid or changed, so the entries stay as they are; other outcomes redraw them.
    if (replaced.refusal == ChallengeRules::Refusal::TooLittleGold) {
        ui().OpenPanel(UIPanelType::BuyGold);
        return;
    }
    showTasks();
}

void ChallengePanel::OnS_CloseButton() {
    if (inFront())
        ui().ClosePanel(true, false);
}

} // namespace sl
