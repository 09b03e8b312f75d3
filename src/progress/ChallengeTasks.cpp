/*
 * Reads the twenty daily tasks out of their table and refuses the whole table at the first cell
 * that breaks a rule, naming the place. Since Read fills the list in id order without gaps, Find
 * can turn an id straight into an index. The rules and the panel lean on these checks: a row for
 * each id, a counted kind and a number of at least 1.
 */
#include "progress/ChallengeTasks.h"

#include "data/DataTable.h"
#include "platform/DataError.h"
#include "progress/BarList.h"
#include "progress/RewardItems.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace sl {

namespace {

using namespace std::string_view_literals;

constexpr const char* kFile = "Data/Challenge";

// The kinds play counts (every one but "uselove", which nothing counts: such a task could never be
// finished).
constexpr std::array kCountedKinds{"pass"sv,     "pass3"sv,     "start"sv,   "usegb"sv,     "killlv"sv,
                                   "killhong"sv, "killhuang"sv, "killqkl"sv, "killbg"sv,    "killxg"sv,
                                   "killtz"sv,   "skill"sv,     "usecai"sv,  "createcai"sv, "useskill"sv};

// The ids the map's reward grant knows.
bool mapGrants(int id) {
    // A range test, so it holds only while the grantable items are numbered without gaps from
    // Spoon to Play3.
    return id >= static_cast<int>(RewardItem::Spoon) && id <= static_cast<int>(RewardItem::Play3);
}

std::vector<TaskReward> readRewards(const DataRow& row, const std::string& place) {
    // Split hands out views, so the cells are kept in locals that outlive them.
    const std::string ids = row.get("reward1");
    const std::string counts = row.get("reward2");
    const std::vector<std::string_view> idList = BarList::Split(ids);
    const std::vector<std::string_view> countList = BarList::Split(counts);
    // Ids and counts pair up by position: "3|5" with "1|2" is one of item 3 and two of item 5.
    // Equal lengths also keep countList[i] within bounds in the loop.
    if (idList.size() != countList.size() || idList.size() > ChallengeTasks::kMostRewards)
        throw DataError(kFile, place + "reward1 and reward2",
                        "one to three rewards, as matching \"id|id\" and \"n|n\" lists");
    std::vector<TaskReward> rewards;
    for (std::size_t i = 0; i < idList.size(); ++i) {
        TaskReward reward{BarList::WholeNumber(idList[i], kFile, place + "reward1"),
                          BarList::WholeNumber(countList[i], kFile, place + "reward2")};
        if (!mapGrants(reward.id))
            throw DataError(kFile, place + "reward1",
                            "reward item " + std::to_string(reward.id) +
                                " is not one the map grants (1 to 11)");
        if (reward.count < 1)
            throw DataError(kFile, place + "reward2", "a reward count is at least 1");
        rewards.push_back(reward);
    }
    return rewards;
}

} // namespace

ChallengeTasks ChallengeTasks::Read(const DataTable& table) {
    ChallengeTasks tasks;
    for (int id = kFirstTask; id <= kLastTask; ++id) {
        const std::string key = std::to_string(id);
        const DataRow* row = table.find(key);
        if (!row)
            throw DataError(kFile, "row " + key, "the daily tasks need a row for every task 1 to 20");
        const std::string place = "row " + key + ", column ";
        ChallengeTask task;
        task.id = id;
        task.kind = row->get("titlekey");
        if (std::find(kCountedKinds.begin(), kCountedKinds.end(), task.kind) == kCountedKinds.end())
            throw DataError(kFile, place + "titlekey",
                            "\"" + task.kind + "\" is no task kind the game counts");
        task.title = row->get("title");
        task.icon = row->get("icon");
        task.number = BarList::WholeNumber(row->get("number"), kFile, place + "number");
        // A goal of 0 would count as finished at once, and the progress bar divides by this
        // number.
        if (task.number < 1)
            throw DataError(kFile, place + "number", "a task needs at least 1");
        task.rewards = readRewards(*row, place);
        tasks.tasks_.push_back(std::move(task));
    }
    return tasks;
}

const ChallengeTask* ChallengeTasks::Find(int id) const {
    // Id 0, which an empty slot holds, ends here like other ids out of range; id 7 is found at
    // tasks_[6].
    if (id < kFirstTask || id > kLastTask)
        return nullptr;
    return &tasks_[static_cast<std::size_t>(id - kFirstTask)];
}

} // namespace sl
