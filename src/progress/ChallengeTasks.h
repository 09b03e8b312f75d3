#pragma once

#include <string>
#include <vector>

namespace sl {

class DataTable;

// One reward of a daily task: a reward item id and its count.
struct TaskReward {
    int id = 0;
    int count = 0;
};

// One row of the Challenge table: what the task counts ("titlekey"), how much it needs ("number"),
// its title key, its picture and its rewards ("reward1" ids with "reward2" counts, "|" lists taken
// pair by pair).
struct ChallengeTask {
    int id = 0;
    std::string kind;
    std::string title;
    std::string icon;
    int number = 0;
    std::vector<TaskReward> rewards;
};

// The daily tasks of the Challenge table: task 1 is the first task ever given, 2 … 20 the ones drawn
// every day and for a replacement.
class ChallengeTasks final {
  public:
    static constexpr int kFirstTask = 1;
    static constexpr int kLastTask = 20;
    // The entry shows at most this many rewards.
    static constexpr std::size_t kMostRewards = 3;

    // A missing row 1 … 20, a kind nothing counts, a target below 1, reward lists of different
    // lengths, an id the map does not grant or a count below 1 is a DataError naming "Data/Challenge",
    // the row and the column.
    static ChallengeTasks Read(const DataTable& table);

    // The task of an id; nothing for an id outside 1 … 20.
    const ChallengeTask* Find(int id) const;

  private:
    std::vector<ChallengeTask> tasks_;
};

} // namespace sl
