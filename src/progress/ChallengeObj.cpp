/*
 * Fills one entry of the task panel from the rules and remembers what it showed, so the panel can
 * tell from slot and complete whether a tap counts. InitObj may run again on the same nodes for
 * another task, so it first undoes the hiding and narrowing of an earlier run. Hide puts the entry
 * back to slot 0, the mark of an entry without a task.
 */
#include "progress/ChallengeObj.h"

#include "platform/Node.h"
#include "progress/ChallengeRules.h"
#include "ui/Button.h"
#include "ui/HudFillBar.h"
#include "ui/Image.h"
#include "ui/Text.h"

#include <algorithm>

namespace sl {

namespace {

constexpr float kBarWidth = 130;

} // namespace

void ChallengeObj::InitObj(const ChallengeRules& rules, int taskId, int taskSlot, const LanguageText& text) {
    id = taskId;
    slot = taskSlot;
    const ChallengeTask* task = rules.Task(id);
    if (!task) {
        Hide();
        return;
    }
    detail_.node->visible = true;
    title = text(task->title);
    detail_.Title_Text->setText(title);
    detail_.Icon_Image->setSprite("Img/challenge/" + task->icon);
    // A count past the goal is capped: 7 of 5 shows as "5 / 5" with a fill of 1, while 3 of 5
    // gives 0.6.
    const int progress = std::min(rules.Progress(id), task->number);
    complete = progress >= task->number;
    progressText = std::to_string(progress) + " / " + std::to_string(task->number);
    detail_.Progress_Text->setText(progressText);
    // ChallengeTasks refuses a number below 1, so this does not divide by zero.
    fill = static_cast<float>(progress) / static_cast<float>(task->number);
    // The bar is laid out full; it is narrowed from its left end.
    Node& bar = *detail_.Fill;
    bar.scale.x = 1;
    bar.position.x = 0;
    HudFillBar(bar, kBarWidth).set(fill);
    for (std::size_t k = 0; k < detail_.rewards.size(); ++k) {
        ChallengeObjDetail::Reward& shown = detail_.rewards[k];
        // Spare reward places are hidden: a task with two rewards leaves the third out.
        shown.node->visible = k < task->rewards.size();
        if (!shown.node->visible)
            continue;
        shown.Image_Image->setSprite("Img/ShowIcon/boosters_icon_" + std::to_string(task->rewards[k].id));
        shown.num_Text->setText("x" + std::to_string(task->rewards[k].count));
    }
    detail_.Btn2_Button->node().visible = !complete;
    detail_.Btn1_Button->interactable = complete;
    detail_.Btn1_Image->setSprite(complete ? "UI/button/green" : "UI/button/grey");
}

void ChallengeObj::GreyReplace(bool grey) {
    detail_.Btn2_Button->interactable = !grey;
    detail_.Btn2_Image->setSprite(grey ? "UI/button/grey" : "UI/button/yellow");
}

void ChallengeObj::Hide() {
    id = 0;
    slot = 0;
    complete = false;
    detail_.node->visible = false;
}

} // namespace sl
