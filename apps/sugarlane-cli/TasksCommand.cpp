/*
 * Shows, claims or replaces daily tasks by working the map's task panel, then prints the slots as
 * they stand afterwards. The callback checks that action and slot fit together before runTasks
 * opens a MapSession and the panel. The panel supplies the buttons and texts, while ChallengeRules
 * tells which task a slot holds, and comparing that id before and after a click shows whether the
 * click took effect. Once the panel is open, results and refusals alike end in the finish lambda,
 * so both print the slots, the replacement state and the gold.
 */
#include "TasksCommand.h"

#include "MapSession.h"
#include "RunAndExit.h"
#include "data/DataManager.h"
#include "platform/DataError.h"
#include "platform/Node.h"
#include "progress/ChallengePanel.h"
#include "progress/ChallengeRules.h"
#include "progress/LevelSceneUI.h"
#include "progress/UserManager.h"
#include "shell/Game.h"
#include "shell/LevelScene.h"
#include "ui/BasePanel.h"
#include "ui/Button.h"
#include "ui/UI.h"

#include <iostream>
#include <memory>

namespace sl {

namespace {

// A slot of 0 means none was given; the option accepts only 1 to 3, so 0 cannot be typed.
struct TasksArgs {
    std::string now;
    std::string action;
    int slot = 0;
    bool json = false;
};

// The panel drops in within a second; a claim's reward display and a replacement act at once.
constexpr double kOpenSeconds = 1;
constexpr double kActSeconds = 0.5;

// Starts from an explicit array so that a task without rewards prints as [] and not as null.
nlohmann::ordered_json rewardsJson(const std::vector<TaskReward>& rewards) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const TaskReward& reward : rewards)
        list.push_back(rewardJson(reward.id, reward.count));
    return list;
}

// Joins the rewards in order, with the comma before every entry but the first: two rewards give "A
// x1, B x2", and none give an empty text.
std::string rewardsText(const std::vector<TaskReward>& rewards) {
    std::string text;
    for (const TaskReward& reward : rewards)
        text += (text.empty() ? "" : ", ") + rewardName(reward.id) + " x" + std::to_string(reward.count);
    return text;
}

// The slots as the panel shows them: one line per slot, or one list in JSON.
void reportSlots(CommandReport& report, const ChallengePanel& panel, const ChallengeRules& rules, bool json) {
    nlohmann::ordered_json slots = nlohmann::ordered_json::array();
    for (int slot = 1; slot <= ChallengeRules::kSlots; ++slot) {
        const ChallengeObj* obj = panel.ObjOfSlot(slot);
        // A slot counts as empty when the panel has no entry for it, and also when the rules know
        // no task by the entry's id.
        const ChallengeTask* task = obj ? rules.Task(obj->id) : nullptr;
        const std::string line = "slot " + std::to_string(slot);
        // An empty slot still gets its own entry, so the output has one for each slot number from
        // 1 to kSlots.
        if (!task) {
            if (json)
                slots.push_back({{"slot", slot}, {"task", nullptr}});
            else
                report[line.c_str()] = "empty";
            continue;
        }
        const std::string& title = obj->title;
        if (json) {
            slots.push_back({{"slot", slot},
                             {"task", task->id},
                             {"kind", task->kind},
                             {"title", title},
                             {"progress", obj->progressText},
                             {"complete", obj->complete},
                             {"rewards", rewardsJson(task->rewards)}});
        } else {
            report[line.c_str()] = title + " (task " + std::to_string(task->id) + ", " + task->kind +
                                   "): " + obj->progressText + (obj->complete ? ", finished" : "") +
                                   "; rewards " + rewardsText(task->rewards);
        }
    }
    // The list is filled only in JSON mode; in text mode the loop has already written its lines
    // into the report.
    if (json)
        report["slots"] = slots;
}

int runTasks(const LaunchOptions& options, const TasksArgs& args) {
    CommandReport report(args.json);
    try {
        MapSession session(options, deviceTimeOf(args.now));
        Game& game = session.game();
        ChallengeRules& rules = game.tasks();
        // The map shows its tasks button once the daily tasks are switched on.
        Button& open = session.map().controls().button("ChallengeButton");
        // Hidden means the tasks are not switched on for this save, so the command stops before
        // clicking a button the player could not see.
        if (!open.node().visible) {
            std::cerr << "sugarlane-cli tasks: the daily tasks are not open on this save yet\n";
            return 1;
        }
        open.click();
        session.seconds(kOpenSeconds);
        ChallengePanel* panel = ChallengePanel::panel;
        if (!panel || game.ui().Top() != panel) {
            std::cerr << "sugarlane-cli tasks: the daily tasks did not open\n";
            return 1;
        }
        report["date"] = rules.Today();
        // Reads the slots, the replacement state and the gold when it is called, so after a claim
        // or a replacement it prints the new state. It uses the panel through a reference to the
        // pointer, so the panel must still be there at that moment.
        const auto finish = [&](int code) {
            reportSlots(report, *panel, rules, args.json);
            report["replacedToday"] = rules.ReplacedToday();
            report["gold"] = game.user().getGold();
            return report.print(code);
        };
        // Goes through finish, so a refusal carries the reason together with the current slots,
        // and exits with 1.
        const auto refuse = [&](const std::string& reason) {
            report["refused"] = reason;
            return finish(1);
        };
        // From here on the action is claim or replace, and the callback has made sure that the
        // slot is 1 to 3.
        if (args.action == "list")
            return finish(0);

        const ChallengeObj* obj = panel->ObjOfSlot(args.slot);
        const std::string slot = "slot " + std::to_string(args.slot);
        if (!obj)
            return refuse(slot + " holds no task");
        std::size_t entry = 0;
        // Finds the entry's index by comparing addresses, because the buttons are stored by panel
        // entry and not by slot number. The loop has no bound of its own: it relies on obj being
        // one of the panel's entries.
        while (&panel->Obj(entry) != obj)
            ++entry;
        const ChallengeObjDetail& shown = panel->detail.objs[entry];
        // Copied before any click, because the click may change the entry, and the checks below
        // compare the slot with the task it held before.
        const int task = obj->id;
        if (args.action == "claim") {
            if (!obj->complete)
                return refuse("the task in " + slot + " is not finished: " + obj->progressText);
            // Looked up by the old id, so the rewards reported belong to the claimed task and not
            // to whatever the slot holds next.
            const ChallengeTask& claimed = *rules.Task(task);
            shown.Btn1_Button->click();
            session.seconds(kActSeconds);
            // The click gives no result, so the slot is asked instead: if it held task 7 and still
            // holds task 7, the claim did not go through.
            if (rules.TaskInSlot(args.slot) == task)
                return refuse("the task in " + slot + " could not be claimed");
            report["claimed"] = task;
            report["rewards"] = rewardsJson(claimed.rewards);
            return finish(0);
        }
        // The replace button's visibility decides here: when it is hidden, the task is to be
        // claimed, not replaced.
        if (!shown.Btn2_Button->node().visible)
            return refuse("the task in " + slot + " is finished: claim it instead");
        // Checked before the click, so a second replacement on the same day is refused with its
        // own reason.
        if (rules.ReplacedToday())
            return refuse("a task was replaced today already");
        // Taken before the click, so the refusal below names the gold the player had when trying
        // to pay.
        const int gold = game.user().getGold();
        shown.Btn2_Button->click();
        session.seconds(kActSeconds);
        // The gold shop on top after the click is the game's answer to too little gold. It is
        // tested before the slot, which would give only the general reason.
        if (game.ui().Top() && game.ui().Top()->GetUIPanelType() == UIPanelType::BuyGold)
            return refuse("replacing costs " + std::to_string(ChallengeRules::kReplacePrice) + " gold, " +
                          std::to_string(gold) + " held");
        if (rules.TaskInSlot(args.slot) == task)
            return refuse("the task in " + slot + " could not be replaced");
        // The old id comes from the copy and the new one from the slot, which by now holds a
        // different value.
        report["replaced"] = task;
        report["with"] = rules.TaskInSlot(args.slot);
        return finish(0);
    } catch (const DataError& error) {
        std::cerr << "sugarlane-cli tasks: " << error.what() << "\n";
        return 1;
    }
}

} // namespace

void addTasksCommand(CLI::App& app, LaunchOptions& options) {
    auto args = std::make_shared<TasksArgs>();
    auto* tasks = app.add_subcommand(
        "tasks", "Show the daily tasks on the save (--save S), claim a finished one or replace one for gold");
    tasks->fallthrough();
    addNowOption(*tasks, args->now);
    tasks->add_option("action", args->action, "list, claim SLOT or replace SLOT")
        ->required()
        ->check(CLI::IsMember({"list", "claim", "replace"}));
    tasks->add_option("slot", args->slot, "The task's slot, 1 to 3 (claim and replace)")
        ->check(CLI::Range(1, 3));
    tasks->add_flag("--json", args->json, "Print the result as one JSON object");
    // The parser checks each argument alone; whether they fit together is checked here. "list 2"
    // and "claim" without a slot both throw a ValidationError, before any save is opened.
    tasks->callback([&options, args] {
        if (args->action == "list" && args->slot != 0)
            throw CLI::ValidationError("slot", "list takes no slot");
        if (args->action != "list" && args->slot == 0)
            throw CLI::ValidationError("slot", args->action + " needs the task's slot, 1 to 3");
        runAndExit(options, [&] { return runTasks(options, *args); });
    });
}

} // namespace sl
